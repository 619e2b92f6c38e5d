#pragma once
// The printer as the statistics commands see it, so they run headless with a fake in tests.

#include <QString>
#include <QStringList>

namespace qn {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // Prints the lines, one below the other, as one document; returns 0, or the error number
    // (err::PrinterError, err::PrinterDriverError) after discarding the job.
    virtual int Print(const QStringList& lines, const QString& documentName) = 0;
};

}  // namespace qn
