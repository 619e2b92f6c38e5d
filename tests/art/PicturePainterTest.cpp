// Every catalogue number paints a picture of exactly its catalogue size at any device-pixel ratio,
// no other number paints anything, and the pictures of one deck are all different.

#include "art/IconDesign.h"
#include "art/PicturePainter.h"
#include "rules/Cards.h"
#include "table/PictureCatalogue.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <cmath>

namespace qn::test {
namespace {

// Rounds the logical size times the ratio up to whole pixels, e.g. 161 x 40 at 1.5 gives 242 x 60.
// Subtracting 1e-9 first keeps a product that lands a hair above a whole number from gaining an
// extra pixel.
QSize PixelsAt(QSize logical, qreal ratio)
{
    return QSize(int(std::ceil(logical.width() * ratio - 1e-9)),
                 int(std::ceil(logical.height() * ratio - 1e-9)));
}

// Collects distinct pixel values and stops scanning once `enough` are found, so the result never
// exceeds `enough`. With 4 it answers "at least four colours"; with 100000 it counts every colour
// of a picture this size.
int DistinctColours(const QImage& image, int enough)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < enough; ++y)
        for (int x = 0; x < image.width() && colours.size() < enough; ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Converts to one 32-bit format first, so two images compare equal byte for byte whatever format
// each was painted in. The device-pixel ratio is not part of the bytes.
QByteArray Pixels(const QImage& image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(plain.constBits()), int(plain.sizeInBytes()));
}

// Parameterised on the device-pixel ratio and instantiated below with 1.0, 1.5 and 2.0.
class EveryPicture : public ::testing::TestWithParam<qreal> {};

TEST_P(EveryPicture, HasItsCatalogueSizeAtTheRatioAndIsPainted)
{
    const qreal ratio = GetParam();
    for (int number : AllPictureNumbers()) {
        SCOPED_TRACE(number);
        const QImage image = RenderPicture(number, ratio);
        ASSERT_FALSE(image.isNull());
        // Relies on every listed number having a catalogue size, since the size is dereferenced
        // without a check.
        EXPECT_EQ(image.size(), PixelsAt(*PictureSize(number), ratio));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
        // Four distinct colours is the bar for "painted": a blank or two-tone image fails.
        EXPECT_GE(DistinctColours(image, 4), 4) << "looks blank";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, EveryPicture, ::testing::Values(1.0, 1.5, 2.0));

TEST(RenderPicture, GivesNothingForANumberThatIsNoPicture)
{
    int unknown = 0;
    // Every number from -5 to 10000 that the catalogue gives no size must render null. Requiring
    // more than 9000 such numbers keeps the check from passing on a scan that finds almost none.
    for (int number = -5; number <= 10000; ++number) {
        if (PictureSize(number))
            continue;
        ++unknown;
        EXPECT_TRUE(RenderPicture(number).isNull()) << number;
    }
    EXPECT_GT(unknown, 9000);
    // A ratio of zero also gives a null image, here for number 101.
    EXPECT_TRUE(RenderPicture(101, 0.0).isNull());
}

TEST(RenderPicture, PaintsAtTheRatioRatherThanEnlargingASmallPicture)
{
    // The 2x image must differ from a nearest-neighbour enlargement of the 1x image and show more
    // colours. That holds only when the picture is painted at the higher resolution rather than
    // scaled up.
    for (int number : {140, 6012, 3006, 8500, 1007}) {
        SCOPED_TRACE(number);
        const QImage small = RenderPicture(number, 1.0);
        const QImage sharp = RenderPicture(number, 2.0);
        const QImage enlarged = small.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(Pixels(sharp), Pixels(enlarged));
        EXPECT_GT(DistinctColours(sharp, 100000), DistinctColours(small, 100000));
    }
}

TEST(CardPictures, EveryPictureOfADeckIsDifferent)
{
    // Each deck's numbers are base to base+53, plus four more past kDeucesWildPictureOffset.
    // `seen` maps each rendering's bytes to the first number that produced them, so a duplicate
    // reports which number it matches.
    for (int base : {int(kRedDeck), int(kBlueDeck)}) {
        QHash<QByteArray, int> seen;
        QList<int> numbers;
        for (int offset = 0; offset <= 53; ++offset)
            numbers.append(base + offset);
        for (int deuce : {2, 15, 28, 41})
            numbers.append(base + kDeucesWildPictureOffset + deuce);
        for (int number : numbers) {
            const QByteArray pixels = Pixels(RenderPicture(number));
            EXPECT_FALSE(seen.contains(pixels)) << number << " looks like " << seen.value(pixels);
            seen.insert(pixels, number);
        }
    }
}

TEST(CardPictures, TheTwoBacksDiffer)
{
    EXPECT_NE(Pixels(RenderPicture(kRedDeck)), Pixels(RenderPicture(kBlueDeck)));
}

TEST(DoubleUpOffer, ShowsItsAnswerButtonsOverTheAnswerAreas)
{
    // Number 2001 is the double-up offer panel. Points are classed as gold by their red and green
    // levels, which the panel's red background does not reach.
    const QImage panel = RenderPicture(2001);
    auto isButtonGold = [&](int x, int y) {
        const QColor c = panel.pixelColor(x, y);
        return c.red() > 180 && c.green() > 120;  // gold or its highlight, not the panel's red
    };
    // Just inside the left, right and top edges of Yes and No, then the gap between them and
    // points just outside.
    for (QPoint p : {QPoint(74, 108), QPoint(132, 108), QPoint(103, 90), QPoint(177, 108),
                     QPoint(217, 108), QPoint(197, 90)})
        EXPECT_TRUE(isButtonGold(p.x(), p.y())) << p.x() << "," << p.y();
    // Points in the gap between the buttons and just outside them must not be gold.
    for (QPoint p : {QPoint(150, 106), QPoint(66, 106), QPoint(226, 106), QPoint(103, 80)})
        EXPECT_FALSE(isButtonGold(p.x(), p.y())) << p.x() << "," << p.y();
}

TEST(DesignPictures, HaveTheirSizesAtEachRatio)
{
    struct Case {
        const char* name;
        QImage (*render)(qreal);
        QSize size;
    };
    // The three design pictures have fixed logical sizes. They are checked at each ratio the same
    // way as catalogue pictures.
    const Case cases[] = {
        {"table", RenderTableBackground, QSize(541, 421)},
        {"game over", RenderGameOver, QSize(161, 40)},
        {"splash", RenderSplash, QSize(382, 191)},
    };
    for (const Case& c : cases) {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << ratio);
            const QImage image = c.render(ratio);
            EXPECT_EQ(image.size(), PixelsAt(c.size, ratio));
            EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
            EXPECT_GE(DistinctColours(image, 4), 4);
        }
    }
}

TEST(Icon, PaintsEverySizeAndWritesTheSameShapesAsSvg)
{
    // Each square side renders at exactly that size with some colour. A side of zero gives a null
    // image.
    for (int side : {16, 32, 48, 256}) {
        const QImage icon = RenderIcon(side);
        EXPECT_EQ(icon.size(), QSize(side, side));
        EXPECT_GE(DistinctColours(icon, 4), 4);
    }
    EXPECT_TRUE(RenderIcon(0).isNull());

    // Streams the SVG and counts its path elements. Each path's data must begin with a move
    // command `M`, the document must parse without error, and there must be as many paths as
    // IconLayers has entries.
    QXmlStreamReader svg(IconSvg());
    int paths = 0;
    bool rootIsSvg = false;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("svg"))
            rootIsSvg = true;
        if (svg.name() == QLatin1String("path")) {
            ++paths;
            EXPECT_TRUE(svg.attributes().value(QLatin1String("d")).startsWith(QLatin1Char('M')));
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_TRUE(rootIsSvg);
    EXPECT_EQ(paths, int(IconLayers().size()));
}

}  // namespace
}  // namespace qn::test
