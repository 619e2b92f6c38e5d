/*
 * Paints the pay table picture and the two highlight pictures laid over it: a coin column in red
 * and a hand's name cell in red. All three take their rows from PayRowsOf and their columns from
 * CoinColumnBox. PayCell gives the same cell each time, so a highlight's text lands exactly on the
 * table's.
 */
#include "art/PayTablePainter.h"

#include "table/GameLayout.h"
#include "table/PayTableText.h"
#include "table/PictureCatalogue.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

const QColor kGridLine(250, 210, 60);
const QColor kLettering(255, 236, 60);
const QColor kHighlightRed(128, 0, 0);
const QColor kHighlightLettering(255, 250, 90);

// Geometry in table pixels: the name cell is where WinHighlight lies, coin column k where
// CoinHighlight lies for k coins.
constexpr int kNameLeft = 57;
constexpr int kNameWidth = 136;

QRectF NameCell(const PayRow& row)
{
    // A row's height is that of its label picture; PictureSize's result is dereferenced, so the
    // label must have a known size.
    return QRectF(kNameLeft, row.top, kNameWidth, PictureSize(row.labelPicture)->height());
}

QRectF PayCell(GameType type, const PayRow& row, int coins)
{
    const Rect column = CoinColumnBox(type, coins);
    return QRectF(column.left, row.top, column.width, PictureSize(row.labelPicture)->height());
}

QFont CellFont()
{
    return PictureFont(FontFace::SansBold, 11);
}

void PaintNameText(QPainter& painter, const QRectF& cell, int labelPicture, const QColor& colour)
{
    painter.setPen(colour);
    DrawFittedText(painter, cell.adjusted(5, 0, -3, 0), HandName(labelPicture), CellFont(),
                   Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintPayText(QPainter& painter, const QRectF& cell, const QString& text, const QColor& colour)
{
    painter.setPen(colour);
    DrawFittedText(painter, cell.adjusted(3, 0, -7, 0), text, CellFont(),
                   Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

void PaintPayTable(QPainter& painter, GameType type)
{
    const Rect grid = kGridLabelBox;
    const QSize size = *PictureSize(LayoutOf(type).payTablePicture);
    // Work in table pixels, like the row and column constants.
    painter.translate(-grid.left, -grid.top);
    const QRectF box(grid.left, grid.top, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(VerticalGradient(box, kScreenBlue.lighter(115), kScreenBlue.darker(115)));
    painter.drawRect(box);

    const std::vector<PayRow> rows = PayRowsOf(type);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The lettering goes down before the grid lines, so the rules lie over any text that
        // reaches them.
        PaintNameText(painter, NameCell(rows[r]), rows[r].labelPicture, kLettering);
        for (int coins = 1; coins <= 5; ++coins)
            PaintPayText(painter, PayCell(type, rows[r], coins), PayCellText(type, r, coins),
                         kLettering);
    }

    // The frame and the rules between the name cells and the coin columns.
    painter.setPen(QPen(kGridLine, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel frame inside the box, and each column rule sits on
    // the pixel column just left of its coin column.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    for (int coins = 1; coins <= 5; ++coins) {
        const qreal x = CoinColumnBox(type, coins).left - 0.5;
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
}

void PaintCoinColumn(QPainter& painter, GameType type, int coins)
{
    const Rect column = CoinColumnBox(type, coins);
    // The same shift as in the full table puts the column's corner at the picture's origin, so
    // PayCell's table coordinates can be used unchanged.
    painter.translate(-column.left, -column.top);
    const QRectF box(column.left, column.top, column.width, column.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VerticalGradient(box, kHighlightRed.lighter(125), kHighlightRed));
    painter.drawRect(box);
    const std::vector<PayRow> rows = PayRowsOf(type);
    for (std::size_t r = 0; r < rows.size(); ++r)
        PaintPayText(painter, PayCell(type, rows[r], coins), PayCellText(type, r, coins),
                     kHighlightLettering);
}

void PaintHandHighlight(QPainter& painter, int labelPicture)
{
    // Drawn at the origin, since this picture is the name cell alone; its height comes from the
    // hand's label picture.
    const QRectF cell(0, 0, kNameWidth, PictureSize(labelPicture)->height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHighlightRed);
    painter.drawRect(cell);
    PaintNameText(painter, cell, labelPicture, kHighlightLettering);
}

}  // namespace qn
