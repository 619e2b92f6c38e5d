#pragma once
// A scripted printer for the statistics commands: records every job and answers with a chosen
// error number.

#include "ports/ReportPrinter.h"
#include "rules/GameError.h"

#include <functional>
#include <vector>

namespace qn::test {

struct PrintedJob {
    QStringList lines;
    QString documentName;
};

class FakeReportPrinter : public ReportPrinter {
public:
    std::vector<PrintedJob> jobs;  // every job asked for, including failed ones
    int result = 0;                // the error number Print raises; 0 for none
    std::function<void()> whilePrinting;  // runs inside Print, to look at the game meanwhile

    void Print(const QStringList& lines, const QString& documentName) override
    {
        jobs.push_back({lines, documentName});
        if (whilePrinting)
            whilePrinting();
        if (result != 0)
            throw GameError(result);
    }
};

}  // namespace qn::test
