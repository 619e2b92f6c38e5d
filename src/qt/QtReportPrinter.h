#pragma once
// Prints report lines with Qt PrintSupport: "Courier" 12 pt in a fixed pitch, from half an inch
// left and one inch down the paper, tabs expanded so the columns line up.

#include "ports/ReportPrinter.h"

#include <QPrinterInfo>
#include <functional>

class QPrinter;

namespace qn {

class QtReportPrinter : public ReportPrinter {
public:
    // Where the printer comes from: the system's default printer unless a test supplies one.
    using PrinterLookup = std::function<QPrinterInfo()>;

    explicit QtReportPrinter(PrinterLookup lookup = &QPrinterInfo::defaultPrinter);

    // No printer: err::PrinterError, without starting a job.
    void Print(const QStringList& lines, const QString& documentName) override;

private:
    PrinterLookup lookup_;
};

// Draws the lines on a printer that is set up (a print queue or a PDF file) and ends the job,
// which sends it; 0 or the error number after discarding it.
int PrintReportLines(QPrinter& printer, const QStringList& lines);

// Writes the lines as a PDF file, laid out as printed; raises a GameError when it cannot.
void WriteReportPdf(const QString& path, const QStringList& lines);

}  // namespace qn
