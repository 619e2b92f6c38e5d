// quintaro-catalogue DIR: writes every numbered picture (N.png and N@2x.png), every sound
// (N.wav), the window-design pictures and a contact sheet of all pictures into DIR, so the art
// can be looked at and checked outside the game.

#include "art/IconDesign.h"
#include "art/PicturePainter.h"
#include "art/SoundCatalogue.h"
#include "table/PictureCatalogue.h"
#include "tools/ToolStart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only if the file opens and every byte is written, so a short write counts as a
    // failure; WriteOnly also empties any file already there.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool SaveImage(const QImage& image, const QString& path)
{
    return image.save(path, "PNG");
}

// All pictures in rows on a dark ground, each with its number underneath.
QImage ContactSheet(const QList<int>& numbers)
{
    // Pixel sizes: the sheet's fixed width, the spacing around cells and rows, and the strip kept
    // under each row for the numbers.
    constexpr int width = 1400, gap = 10, label = 14;
    struct Placed {
        int number;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (int number : numbers) {
        const QSize size = *qn::PictureSize(number);
        // A narrow picture still takes a 40-pixel cell.
        const int cellWidth = std::max(size.width(), 40);
        // Wraps when this cell plus its trailing gap would pass the width; for example x = 1300
        // with a 100-pixel cell gives 1410 > 1400. The next row starts below the row's tallest
        // picture and its label strip.
        if (x + cellWidth + gap > width) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        placed.push_back({number, QPoint(x, y)});
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The height is the last row's top plus its tallest picture, label strip and gap; with no
    // numbers that is 10 + 0 + 14 + 10 = 34.
    QImage sheet(width, y + rowHeight + label + gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 44, 52));
    QPainter painter(&sheet);
    painter.setPen(QColor(230, 230, 230));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (const Placed& p : placed) {
        const QImage picture = qn::RenderPicture(p.number);
        painter.drawImage(p.at, picture);
        // The point is the text's baseline: 11 pixels under the picture, matching the 11-pixel
        // font, inside the 14-pixel strip.
        painter.drawText(QPoint(p.at.x(), p.at.y() + picture.height() + 11), QString::number(p.number));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    qn::UseOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    const auto args = qn::ToolArguments(1, "quintaro-catalogue DIR");
    if (!args)
        return 2;
    QTextStream err(stderr);
    const QDir dir(args->at(0));
    // mkpath also succeeds when the folder already exists. A write failure exits with 1, while
    // wrong arguments exit with 2.
    if (!QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    // The &= always evaluates its right side, so one failed file does not stop the rest from being
    // written; all failures are reported once at the end.
    bool ok = true;
    const QList<int> pictures = qn::AllPictureNumbers();
    for (int number : pictures) {
        const QString stem = dir.filePath(QString::number(number));
        ok &= SaveImage(qn::RenderPicture(number, 1.0), stem + QStringLiteral(".png"));
        ok &= SaveImage(qn::RenderPicture(number, 2.0), stem + QStringLiteral("@2x.png"));
    }
    for (int number : qn::AllSoundNumbers())
        ok &= WriteFile(dir.filePath(QString::number(number) + QStringLiteral(".wav")),
                        qn::SoundData(number));
    ok &= SaveImage(qn::RenderTableBackground(1.0), dir.filePath(QStringLiteral("table.png")));
    ok &= SaveImage(qn::RenderTableBackground(2.0), dir.filePath(QStringLiteral("table@2x.png")));
    ok &= SaveImage(qn::RenderGameOver(1.0), dir.filePath(QStringLiteral("gameover.png")));
    ok &= SaveImage(qn::RenderGameOver(2.0), dir.filePath(QStringLiteral("gameover@2x.png")));
    ok &= SaveImage(qn::RenderSplash(1.0), dir.filePath(QStringLiteral("splash.png")));
    ok &= SaveImage(qn::RenderSplash(2.0), dir.filePath(QStringLiteral("splash@2x.png")));
    // Square icon sides in pixels, each saved as icon-SIDE.png.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= SaveImage(qn::RenderIcon(side), dir.filePath(QStringLiteral("icon-%1.png").arg(side)));
    ok &= WriteFile(dir.filePath(QStringLiteral("icon.svg")), qn::IconSvg());
    ok &= SaveImage(ContactSheet(pictures), dir.filePath(QStringLiteral("sheet.png")));
    if (!ok) {
        err << "could not write every file into " << dir.path() << "\n";
        return 1;
    }
    return 0;
}
