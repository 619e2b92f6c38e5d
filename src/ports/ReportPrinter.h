#pragma once
// The printer as the report commands see it, so they run headless with a fake in tests.

#include <QString>
#include <QStringList>

namespace qn {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // Prints the lines, one below the other, as one document. On failure discards the job and
    // raises a GameError (err::PrinterError, err::PrinterDriverError).
    virtual void Print(const QStringList& lines, const QString& documentName) = 0;
    // Prints an HTML document. `layouts` are the same document laid out ever tighter: the first
    // that fits on one page is printed, or the last when none does. Fails as Print does.
    virtual void PrintHtml(const QStringList& layouts, const QString& documentName) = 0;
};

}  // namespace qn
