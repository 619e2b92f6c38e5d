/*
 * Paints the extra-hands features in table coordinates, mapping each box through the
 * TableTransform and sizing every font from a table height times the zoom. PaintExtraHands fills
 * the cabinet band at negative y, above the table, draws its screen, and for each extra hand draws
 * five cards through the caller's drawPicture and then its label. PaintPlayerMultipliers and
 * PaintPayRowHands add the player's multiplier plate and the per-row hand counts. Both use
 * PaintBadge, or the same dark-red plate and gold text, so all the multipliers look alike.
 */
#include "qt/ExtraHandsPainting.h"

#include "art/PaintKit.h"
#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

// The band is a second screen of the machine, in the cabinet above the table's own.
const QColor kCabinet(44, 46, 54);
const QColor kScreenEdge(150, 154, 166);
constexpr int kScreenInset = 4;  // table pixels between the cabinet's edge and the screen
const QColor kWinText = kGold;
const QColor kPlainText(200, 210, 200);

// A font whose letters fill `fraction` of a box `tableHeight` table pixels high.
QFont LabelFont(const TableTransform& transform, int tableHeight, qreal fraction)
{
    // The size is table height × zoom × fraction, at least 1: 40 table pixels at zoom 1.5 with a
    // fraction of 0.42 gives 25.2.
    return PictureFont(FontFace::SansBold, std::max<qreal>(1.0, tableHeight * transform.zoom() * fraction));
}

QString TimesText(int multiplier)
{
    // 3 becomes "3×".
    return QStringLiteral("%1\u00d7").arg(multiplier);
}

// A line's multiplier as a plate like the pay rows' counts: this hand's, then what it earned.
void PaintBadge(QPainter& painter, const QRectF& box, const LineMultiplierBadge& badge, const QFont& font)
{
    // The plate is at most 2.2 times as wide as it is high: a 200 × 20 box gives a 44 × 20 plate,
    // and the rest of the box holds "→ N×".
    const qreal plateWidth = std::min(box.width(), box.height() * 2.2);
    const QRectF plate(box.left(), box.top(), plateWidth, box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRoundedRect(plate, plate.height() / 4, plate.height() / 4);
    painter.setPen(kGold);
    // The text is inset by an eighth of the plate's height on each side.
    DrawFittedText(painter, plate.adjusted(plate.height() / 8, 0, -plate.height() / 8, 0), TimesText(badge.current), font);
    // A next value of 0 or less shows the plate alone.
    if (badge.next > 0) {
        painter.setPen(kPlainText);
        const QRectF rest(plate.right() + plate.height() / 4, box.top(), box.right() - plate.right() - plate.height() / 4,
                          box.height());
        DrawFittedText(painter, rest, QStringLiteral("\u2192 ") + TimesText(badge.next), font,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}

void PaintLabel(QPainter& painter, const TableTransform& transform, const ExtraHandBox& box, const ExtraHandPanel& panel)
{
    QRectF label = transform.LogicalRect(box.label);
    // The badge is drawn only while a multiplier is active, and never in the grid's label below
    // the cards.
    if (panel.multipliers.current > 0 && !box.labelBelow) {
        // The line's multipliers take the label's lower half, the win its upper.
        const QRectF lower(label.left(), label.center().y(), label.width(), label.height() / 2);
        PaintBadge(painter, lower.adjusted(0, lower.height() * 0.08, 0, -lower.height() * 0.08), panel.multipliers,
                   LabelFont(transform, box.label.height / 2, 0.6));
        // The label shrinks to its upper half, so the win text below does not overlap the badge.
        label.setHeight(label.height() / 2);
    }
    // A hand not yet drawn shows only its badge.
    if (!panel.drawn)
        return;
    if (box.labelBelow) {
        // Two lines in the grid: what the hand made, and its win.
        if (panel.win <= 0)
            return;
        const QFont font = LabelFont(transform, box.label.height / 2, 0.95);
        painter.setPen(kWinText);
        const QRectF top(label.left(), label.top(), label.width(), label.height() / 2);
        const QRectF bottom(label.left(), label.top() + label.height() / 2, label.width(), label.height() / 2);
        DrawFittedText(painter, top, panel.shortName, font);
        DrawFittedText(painter, bottom, QString::number(panel.win), font);
        return;
    }
    const QFont font = LabelFont(transform, box.label.height, 0.42);
    painter.setPen(panel.win > 0 ? kWinText : kPlainText);
    // A drawn hand shows its win, or an em dash when it won nothing.
    const QString text = panel.win > 0 ? QStringLiteral("WIN %1").arg(panel.win) : QStringLiteral("\u2014");
    DrawFittedText(painter, label, text, font, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void PaintExtraHands(QPainter& painter, const TableTransform& transform, const Table& table,
                     const DrawTablePicture& drawPicture)
{
    // The count includes the player's own hand; the band height for a single hand is 0, so nothing
    // is drawn.
    const int hands = static_cast<int>(table.extraHands.size()) + 1;
    const int band = ExtraHandsBandHeight(hands);
    if (band == 0)
        return;
    painter.fillRect(transform.LogicalRect(Rect{0, -band, kTableWidth, band}), kCabinet);
    const QRectF screen = transform.LogicalRect(
        Rect{kScreenInset, -band + kScreenInset, kTableWidth - 2 * kScreenInset, band - 2 * kScreenInset});
    // The pen is at least 1 wide, and the rectangle is inset by half the pen so the whole stroke
    // stays inside the screen.
    const qreal edge = std::max<qreal>(1.0, 1.5 * transform.zoom());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kScreenEdge, edge));
    painter.setBrush(VerticalGradient(screen, kScreenBlue.lighter(115), kScreenBlue.darker(130)));
    painter.drawRoundedRect(screen.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), 6 * transform.zoom(),
                            6 * transform.zoom());
    painter.restore();
    const std::vector<ExtraHandBox> boxes = ExtraHandBoxes(hands);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The loop stops at the shorter of the box list and the hand list.
    for (std::size_t n = 0; n < boxes.size() && n < table.extraHands.size(); ++n) {
        const ExtraHandPanel& panel = table.extraHands[n];
        for (std::size_t c = 0; c < 5; ++c)
            drawPicture(boxes[n].labelBelow ? kSmallCardKeyBase - panel.cards[c] : panel.cards[c], boxes[n].cards[c]);
        PaintLabel(painter, transform, boxes[n], panel);
    }
}

void PaintPlayerMultipliers(QPainter& painter, const TableTransform& transform, const Table& table)
{
    const LineMultiplierBadge& badge = table.playerMultipliers;
    // Nothing is drawn while no multiplier is in play.
    if (badge.current <= 0)
        return;
    // Left of the first card, the player's line reads like the extra hands': this hand's
    // multiplier on its plate, what it earned under it.
    const PlayerBadgeBoxes boxes = PlayerBadgeBoxesOf(table);
    const QFont font = LabelFont(transform, boxes.current.height, 0.75);
    // Next is passed as 0, so the plate shows only the current multiplier; the next one gets its
    // own box, in the win colour.
    PaintBadge(painter, transform.LogicalRect(boxes.current), {badge.current, 0}, font);
    if (badge.next > 0) {
        painter.setPen(kWinText);
        DrawFittedText(painter, transform.LogicalRect(boxes.next), QStringLiteral("\u2192 ") + TimesText(badge.next), font);
    }
}

void PaintPayRowHands(QPainter& painter, const TableTransform& transform, const Table& table)
{
    // The counts show only when there are extra hands and rows to mark.
    if (table.extraHands.empty() || table.payRowHands.empty())
        return;
    // One font serves every plate and is sized once, from the plate at row top 0.
    const QFont font = LabelFont(transform, PayRowHandsPlate(table, 0).height, 0.8);
    for (const PayRowHands& row : table.payRowHands) {
        const QRectF box = transform.LogicalRect(PayRowHandsPlate(table, row.top));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(128, 0, 0));
        painter.drawRoundedRect(box, box.height() / 4, box.height() / 4);
        painter.setPen(kGold);
        DrawFittedText(painter, box.adjusted(box.height() / 6, 0, -box.height() / 6, 0),
                       QStringLiteral("\u00d7%1").arg(row.hands), font, Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace qn
