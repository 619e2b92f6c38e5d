#include "qt/QtReportPrinter.h"

#include "rules/GameError.h"
#include "stats/StatsReport.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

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

// The document laid out in the device's own pixels on its paper's printable area, so the pages
// counted are the pages drawn.
std::unique_ptr<QTextDocument> LaidOut(QPagedPaintDevice& device, const QString& html)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->setPageSize(QSizeF(device.width(), device.height()));
    return document;
}

}  // namespace

QtReportPrinter::QtReportPrinter(PrinterLookup lookup) : lookup_(std::move(lookup)) {}

// The printer the lookup names, ready for a job of that name; no printer, or one that cannot
// print: err::PrinterError, before any job starts.
std::unique_ptr<QPrinter> QtReportPrinter::OpenPrinter(const QString& documentName) const
{
    const QPrinterInfo info = lookup_();
    if (info.isNull())
        throw GameError(err::PrinterError);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw GameError(err::PrinterError);
    printer->setDocName(documentName);
    return printer;
}

void QtReportPrinter::Print(const QStringList& lines, const QString& documentName)
{
    const auto printer = OpenPrinter(documentName);
    WaitCursor wait;
    if (const int error = PrintReportLines(*printer, lines); error != 0)
        throw GameError(error);
}

void QtReportPrinter::PrintHtml(const QStringList& layouts, const QString& documentName)
{
    const auto printer = OpenPrinter(documentName);
    printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    WaitCursor wait;
    if (PrintHtmlPages(*printer, layouts) == 0 || printer->printerState() == QPrinter::Error)
        throw GameError(err::PrinterError);
}

int PrintHtmlPages(QPagedPaintDevice& device, const QStringList& layouts)
{
    if (layouts.isEmpty())
        return 0;
    std::unique_ptr<QTextDocument> document;
    for (const QString& html : layouts) {
        document = LaidOut(device, html);
        if (document->pageCount() <= 1)
            break;
    }
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QSizeF page = document->pageSize();
    const int pages = document->pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage())
            return 0;
        painter.save();
        painter.translate(0, -p * page.height());
        document->drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
        painter.restore();
    }
    return painter.end() ? pages : 0;
}

int WriteHtmlPdf(const QString& path, const QStringList& layouts, const QPageSize& paper)
{
    QPdfWriter writer(path);
    writer.setPageSize(paper);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("Quintaro"));
    const int pages = PrintHtmlPages(writer, layouts);
    if (pages == 0)
        throw GameError(err::PathFileAccessError);
    return pages;
}

QPageSize LocalPaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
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
