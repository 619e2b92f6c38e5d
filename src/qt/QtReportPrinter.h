#pragma once
// Prints report lines with Qt PrintSupport: "Courier" 12 pt in a fixed pitch, from half an inch
// left and one inch down the paper, tabs expanded so the columns line up.

#include "ports/ReportPrinter.h"

#include <QPrinterInfo>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPageSize;
class QPrinter;

namespace qn {

class QtReportPrinter : public ReportPrinter {
public:
    // Where the printer comes from: the system's default printer unless a test supplies one.
    using PrinterLookup = std::function<QPrinterInfo()>;

    explicit QtReportPrinter(PrinterLookup lookup = &QPrinterInfo::defaultPrinter);

    // No printer: err::PrinterError, without starting a job.
    void Print(const QStringList& lines, const QString& documentName) override;
    void PrintHtml(const QStringList& layouts, const QString& documentName) override;

private:
    std::unique_ptr<QPrinter> OpenPrinter(const QString& documentName) const;

    PrinterLookup lookup_;
};

// Draws the lines on a printer that is set up (a print queue or a PDF file) and ends the job,
// which sends it; 0 or the error number after discarding it.
int PrintReportLines(QPrinter& printer, const QStringList& lines);

// Writes the lines as a PDF file, laid out as printed; raises a GameError when it cannot.
void WriteReportPdf(const QString& path, const QStringList& lines);

// Draws an HTML document on a paged device set up with its paper and margins: the first of
// `layouts` that fits on one page, or the last, over as many pages as it takes. The number of
// pages drawn, or 0 when the device cannot be drawn on.
int PrintHtmlPages(QPagedPaintDevice& device, const QStringList& layouts);

// Writes an HTML document as a PDF file on `paper` with margins of 12 mm, laid out as
// PrintHtmlPages does; raises a GameError when it cannot. The number of pages.
int WriteHtmlPdf(const QString& path, const QStringList& layouts, const QPageSize& paper);
// The paper of the user's country: Letter where US measures are used, A4 elsewhere.
QPageSize LocalPaper();

}  // namespace qn
