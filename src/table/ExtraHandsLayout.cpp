/*
 * Works out table-pixel rectangles for the extra hands shown in a band above the table. The band
 * sits at negative y, and the hand count picks one of three fixed arrangements. It also places a
 * small plate left of a pay row's label and the two player badges left of the first hand. Both of
 * these move aside when they would overlap the visible left banner. A short uppercase name is
 * given for each hand category.
 */
#include "table/ExtraHandsLayout.h"

#include "table/TableLayout.h"

#include <algorithm>

namespace qn {
namespace {

// How one arrangement of hands measures, in table pixels.
struct Arrangement {
    // Hands per row of the band.
    int columns;
    int cardWidth, cardHeight, cardGap;
    int labelWidth;  // beside the cards; 0 puts the label under them
    int labelHeight;
    int rowGap, columnGap;
};

// Space left above the first row and below the last, inside the band.
constexpr int kBandMargin = 10;

// Up to 5 hands use one column with labels beside the cards, up to 10 use two columns, and more
// use ten columns of small cards with labels under them.
Arrangement ArrangementFor(int hands)
{
    if (hands <= 5)
        return {1, 36, 50, 4, 110, 0, 6, 0};
    if (hands <= 10)
        return {2, 28, 39, 3, 90, 0, 5, 14};
    return {10, 9, 13, 1, 0, 16, 3, 4};
}

int HandWidth(const Arrangement& a)
{
    // Example: the one-column arrangement gives 5·36 + 4·4 + 6 + 110 = 312 pixels.
    return 5 * a.cardWidth + 4 * a.cardGap + (a.labelWidth > 0 ? 6 + a.labelWidth : 0);
}

int RowHeight(const Arrangement& a)
{
    // A label beside the cards adds no height; in the ten-column arrangement a row is 13 + 16 + 3
    // = 32.
    return a.cardHeight + (a.labelWidth > 0 ? 0 : a.labelHeight) + a.rowGap;
}

int Rows(int extras, int columns)
{
    // Ceiling division: 9 extras in 2 columns need 5 rows.
    return (extras + columns - 1) / columns;
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Rectangles are half-open, so two that only share an edge do not overlap.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

constexpr int kPlateWidth = 30;
constexpr int kPlateHeight = 13;  // a pay row's height
constexpr int kPlateGap = 2;

}  // namespace

int ExtraHandsBandHeight(int hands)
{
    // The first hand is drawn on the table itself, so one hand or none needs no band.
    if (hands <= 1)
        return 0;
    const Arrangement a = ArrangementFor(hands);
    // Example: 7 hands give 6 extras in 2 columns, so 3 rows of 39 + 5 = 44 pixels, and 132 + 20 =
    // 152.
    return Rows(hands - 1, a.columns) * RowHeight(a) + 2 * kBandMargin;
}

int ExtraHandsBandHeight(const TableControls& table)
{
    // extraHands leaves out the main hand, so 1 is added to count it.
    return ExtraHandsBandHeight(static_cast<int>(table.extraHands.size()) + 1);
}

std::vector<ExtraHandBox> ExtraHandBoxes(int hands)
{
    std::vector<ExtraHandBox> boxes;
    if (hands <= 1)
        return boxes;
    const Arrangement a = ArrangementFor(hands);
    const int extras = hands - 1;
    const int rows = Rows(extras, a.columns);
    const int width = HandWidth(a);
    const int allColumns = a.columns * width + (a.columns - 1) * a.columnGap;
    // Centred on the table's width; an odd remainder leaves the extra pixel on the right.
    const int left = (kTableWidth - allColumns) / 2;
    // The band ends at y = 0, so the first row starts one margin below the band's top, at a
    // negative y.
    const int top = -ExtraHandsBandHeight(hands) + kBandMargin;
    for (int n = 0; n < extras; ++n) {
        // The columns fill top to bottom, so hand 2 is under hand 1 as on the table below.
        const int column = a.columns <= 2 ? n / rows : n % a.columns;
        // With ten columns the hands fill row by row. With 6 extras in two columns of 3 rows, n =
        // 4 falls in column 1, row 1.
        const int row = a.columns <= 2 ? n % rows : n / a.columns;
        ExtraHandBox box;
        const int x = left + column * (width + a.columnGap);
        const int y = top + row * RowHeight(a);
        // The hand's box leaves out the row gap, so boxes of adjacent rows never touch.
        box.hand = {x, y, width, RowHeight(a) - a.rowGap};
        for (int c = 0; c < 5; ++c)
            box.cards[static_cast<std::size_t>(c)] = {x + c * (a.cardWidth + a.cardGap), y, a.cardWidth, a.cardHeight};
        const int cardsRight = x + 5 * a.cardWidth + 4 * a.cardGap;
        box.labelBelow = a.labelWidth == 0;
        box.label = box.labelBelow ? Rect{x, y + a.cardHeight, width, a.labelHeight}
                                   : Rect{cardsRight + 6, y, a.labelWidth, a.cardHeight};
        boxes.push_back(box);
    }
    return boxes;
}

Rect PayRowHandsPlate(const TableControls& table, int rowTop)
{
    // By default the plate sits just left of the grid label box, one plate gap away from it.
    Rect plate{kGridLabelBox.left - kPlateGap - kPlateWidth, rowTop, kPlateWidth, kPlateHeight};
    const Control& banner = table.LabelLeft;
    if (banner.visible && Overlap(plate, banner.geometry)) {
        // Between the table's edge and the banner: a little narrower, which a count of at most
        // three digits still fits.
        const int right = banner.geometry.left - kPlateGap;
        // Clamped at the table's left edge; the width is what remains before the banner.
        plate.left = std::max(0, right - kPlateWidth);
        plate.width = right - plate.left;
    }
    return plate;
}

PlayerBadgeBoxes PlayerBadgeBoxesOf(const TableControls& table)
{
    const Rect first = table.HandPos(1).geometry;
    // The width is the room left of the first hand, less 16 pixels, and is never below 1.
    const int width = std::max(1, first.left - 16);
    int top = first.top + 4;
    const Control& banner = table.LabelLeft;
    // The pair spans 42 pixels: a 20-pixel badge, a 4-pixel gap and an 18-pixel badge.
    const Rect both{12, top, width, 42};
    if (banner.visible && Overlap(both, banner.geometry))
        top = banner.geometry.top + banner.geometry.height + 4;
    return {Rect{12, top, width, 20}, Rect{12, top + 24, width, 18}};
}

QString ShortCategoryName(HandCategory category)
{
    switch (category) {
    case RoyalFlush: return QStringLiteral("ROYAL");
    case FourDeuces: return QStringLiteral("4 DEUCES");
    case RoyalWithDeuces:
    case RoyalWithJoker: return QStringLiteral("W ROYAL");
    case FiveOfAKind: return QStringLiteral("5 KIND");
    case StraightFlush: return QStringLiteral("STR FL");
    case FullHouse: return QStringLiteral("FULL H");
    case Flush: return QStringLiteral("FLUSH");
    case Straight: return QStringLiteral("STRAIGHT");
    case ThreeOfAKind: return QStringLiteral("3 KIND");
    case TwoPair: return QStringLiteral("2 PAIR");
    case HighPair: return QStringLiteral("PAIR");
    case FourAcesWithKicker:
    case FourLowWithKicker: return QStringLiteral("4 KIND+K");
    // Any category not named above falls to the generic four-of-a-kind name.
    default: break;  // four of a kind, plain or paid apart by its rank
    }
    return QStringLiteral("4 KIND");
}

}  // namespace qn
