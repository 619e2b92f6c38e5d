#include "qt/QtReportPrinter.h"

#include "rules/GameError.h"
#include "stats/StatsReport.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace qn {
namespace {

constexpr double kLeftInches = 0.5;
constexpr double kTopInches = 1.0;

QFont ReportFont()
{
    QFont font(QStringLiteral("Courier"), 12);
    // "Courier" may not be installed; ask for any fixed-pitch face so the columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// The hourglass while the job is made and sent; the normal pointer again however it ends.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

int Discard(QPrinter& printer, QPainter& painter, int error)
{
    printer.abort();
    painter.end();
    return error;
}

}  // namespace

QtReportPrinter::QtReportPrinter(PrinterLookup lookup) : lookup_(std::move(lookup)) {}

void QtReportPrinter::Print(const QStringList& lines, const QString& documentName)
{
    const QPrinterInfo info = lookup_();
    if (info.isNull())
        throw GameError(err::PrinterError);
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        throw GameError(err::PrinterError);
    printer.setDocName(documentName);
    WaitCursor wait;
    if (const int error = PrintReportLines(printer, lines); error != 0)
        throw GameError(error);
}

int PrintReportLines(QPrinter& printer, const QStringList& lines)
{
    // Positions count from the paper's edge, not from the printable area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return err::PrinterDriverError;
    painter.setFont(ReportFont());
    const QFontMetrics metrics(painter.font(), &printer);
    const int left = qRound(kLeftInches * printer.resolution());
    const int top = qRound(kTopInches * printer.resolution());
    const int pageBottom = printer.height() - top;

    int y = top;
    for (const QString& line : lines) {
        if (y + metrics.height() > pageBottom && y > top) {
            if (!printer.newPage())
                return Discard(printer, painter, err::PrinterError);
            y = top;
        }
        // The start position is the top of the first line, as the baseline sits an ascent below.
        painter.drawText(left, y + metrics.ascent(), ExpandTabs(line));
        y += metrics.lineSpacing();
    }
    if (printer.printerState() == QPrinter::Error)
        return Discard(printer, painter, err::PrinterError);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return err::PrinterError;
    return 0;
}

void WriteReportPdf(const QString& path, const QStringList& lines)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (const int error = PrintReportLines(printer, lines); error != 0)
        throw GameError(err::PathFileAccessError);
}

}  // namespace qn
