/*
 * Carries out the Strategy Table dialog's print and save commands on a strategy card. Each command
 * runs under a busy pointer and inside a try that turns a GameError into a message. The card's
 * paper HTML, one document per paper layout, feeds both the printer and the PDF writer, while the
 * text save writes the card's text instead. Printing shows its own warning with the error number
 * in the title; the two saves pass the error to ReportError with the plain title.
 */
#include "app/StrategyTableReport.h"

#include "app/PrintStatsReport.h"
#include "app/SaveStatsReport.h"
#include "app/StatsSaveDialog.h"
#include "play/BusyPointer.h"
#include "ports/Host.h"
#include "table/TableModel.h"
#include "play/ReportError.h"
#include "ports/ReportPrinter.h"
#include "rules/GameError.h"

namespace qn {
namespace {

const QString kTitle = QStringLiteral("Strategy Table");

}  // namespace

QStringList StrategyCardPaperHtml(const StrategyCard& card)
{
    QStringList layouts;
    // One HTML document per layout, in the order PaperLayouts gives them, so the printer or PDF
    // writer can choose among them.
    for (const CardLayout& layout : PaperLayouts())
        layouts << StrategyCardHtml(card, layout);
    return layouts;
}

void PrintStrategyCard(Host& host, Table& t, ReportPrinter& printer, const StrategyCard& card)
{
    try {
        // The busy pointer is destroyed as the try block unwinds, so it is gone before any warning
        // box appears.
        const BusyPointer busy(t);
        printer.PrintHtml(StrategyCardPaperHtml(card), StrategyCardTitle(card));
    } catch (const GameError& e) {
        host.MessageBox(PrintFailureText(e.number()), MsgIcon::Warning, MsgButtons::Ok,
                             QStringLiteral("%1 - %2").arg(kTitle).arg(e.number()));
    }
}

void SaveStrategyCardPdf(Host& host, Table& t, const StrategyCard& card, const PdfWriter& writePdf)
{
    try {
        const BusyPointer busy(t);
        const std::optional<QString> path =
            AskStatsSavePath(host, QStringLiteral("Save Strategy Table as PDF"),
                             {QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("All Files (*)")});
        // No path means the player cancelled the dialog: nothing is written and nothing is
        // reported.
        if (!path)
            return;
        writePdf(*path, StrategyCardPaperHtml(card));
    } catch (const GameError& e) {
        ReportError(host, e, kTitle);
    }
}

void SaveStrategyCardText(Host& host, Table& t, const StrategyCard& card)
{
    try {
        const BusyPointer busy(t);
        const std::optional<QString> path =
            AskStatsSavePath(host, QStringLiteral("Save Strategy Table as Text"),
                             {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")});
        if (!path)
            return;
        WriteReportLines(*path, StrategyCardText(card), TextEncoding::Utf8);
    } catch (const GameError& e) {
        ReportError(host, e, kTitle);
    }
}

}  // namespace qn
