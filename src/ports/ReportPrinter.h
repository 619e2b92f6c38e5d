#pragma once
// The printer as the statistics commands see it, so they run headless with a fake in tests.

#include <QString>
#include <QStringList>

namespace qn {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // Prints the lines, one below the other, as one document. On failure discards the job and
    // raises a GameError (err::PrinterError, err::PrinterDriverError).
    virtual void Print(const QStringList& lines, const QString& documentName) = 0;
};

}  // namespace qn
