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
    return PictureFont(FontFace::SansBold, std::max<qreal>(1.0, tableHeight * transform.zoom() * fraction));
}

void PaintLabel(QPainter& painter, const TableTransform& transform, const ExtraHandBox& box, const ExtraHandPanel& panel)
{
    if (!panel.drawn)
        return;
    const QRectF label = transform.LogicalRect(box.label);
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
    const QString text = panel.win > 0 ? QStringLiteral("WIN %1").arg(panel.win) : QStringLiteral("\u2014");
    DrawFittedText(painter, label, text, font, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void PaintExtraHands(QPainter& painter, const TableTransform& transform, const Table& table,
                     const DrawTablePicture& drawPicture)
{
    const int hands = static_cast<int>(table.extraHands.size()) + 1;
    const int band = ExtraHandsBandHeight(hands);
    if (band == 0)
        return;
    painter.fillRect(transform.LogicalRect(Rect{0, -band, kTableWidth, band}), kCabinet);
    const QRectF screen = transform.LogicalRect(
        Rect{kScreenInset, -band + kScreenInset, kTableWidth - 2 * kScreenInset, band - 2 * kScreenInset});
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
    for (std::size_t n = 0; n < boxes.size() && n < table.extraHands.size(); ++n) {
        const ExtraHandPanel& panel = table.extraHands[n];
        for (std::size_t c = 0; c < 5; ++c)
            drawPicture(boxes[n].labelBelow ? kSmallCardKeyBase - panel.cards[c] : panel.cards[c], boxes[n].cards[c]);
        PaintLabel(painter, transform, boxes[n], panel);
    }
}

void PaintPayRowHands(QPainter& painter, const TableTransform& transform, const Table& table)
{
    if (table.extraHands.empty() || table.payRowHands.empty())
        return;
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
