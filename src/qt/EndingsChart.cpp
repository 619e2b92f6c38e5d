/*
 * Paints one row per EndingRow: the hand's name right-aligned in a column as wide as the widest
 * name, a bar in the highlight colour scaled by the row's chance, and the chance text just past
 * the bar's end. Show replaces the rows, rebuilds the accessible description as "hand chance"
 * pairs, and asks for a new layout and a repaint.
 */
#include "qt/EndingsChart.h"

#include <QPainter>
#include <algorithm>

namespace qn {
namespace {

// The size hint keeps room for at least this many rows, so a short list does not shrink the
// chart's fixed height.
constexpr int kLongestRows = 12;

}  // namespace

EndingsChart::EndingsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartEndings"));
    setAccessibleName(QStringLiteral("Chart of the final hands"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EndingsChart::Show(std::vector<EndingRow> rows)
{
    rows_ = std::move(rows);
    QStringList parts;
    for (const EndingRow& row : rows_)
        parts << row.hand + QLatin1Char(' ') + row.chanceText;
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QSize EndingsChart::sizeHint() const
{
    const int rows = std::max<int>(static_cast<int>(rows_.size()), kLongestRows);
    // The width is sixty average characters; the height is each row's line height plus 2, plus 2
    // pixels above and 2 below.
    return {fontMetrics().averageCharWidth() * 60, rows * (fontMetrics().height() + 2) + 4};
}

void EndingsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (rows_.empty())
        return;
    const QFontMetrics metrics = fontMetrics();
    int nameWidth = 0;
    for (const EndingRow& row : rows_)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(row.hand));
    const int gap = metrics.averageCharWidth();
    // The chance column is wide enough for the longest text, "100.0000 %".
    const int chanceWidth = metrics.horizontalAdvance(QStringLiteral("100.0000 %"));
    const int barLeft = gap + nameWidth + gap;
    // Clamped to at least 1, so a narrow widget never gets a negative bar room.
    const int barRoom = std::max(1, width() - barLeft - gap - chanceWidth - gap);
    const int rowHeight = metrics.height() + 2;
    const QColor bar = palette().highlight().color();
    painter.setPen(palette().text().color());
    int top = 2;
    for (const EndingRow& row : rows_) {
        const QRect line(0, top, width(), rowHeight);
        painter.drawText(QRect(gap, top, nameWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter, row.hand);
        // A chance above nothing gets a sliver at least, so it shows against a true zero.
        const int length = row.draws == 0 ? 0 : std::max(2, static_cast<int>(row.chance * barRoom + 0.5));
        painter.fillRect(QRect(barLeft, line.top() + 2, length, rowHeight - 4), bar);
        // The chance text starts one gap after the bar's end, so it moves with the bar's length.
        painter.drawText(QRect(barLeft + length + gap, top, chanceWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         row.chanceText);
        top += rowHeight;
    }
}

}  // namespace qn
