#pragma once
// A scripted printer for the statistics commands: records every job and answers with a chosen
// error number.

#include "stats/ReportPrinter.h"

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
    int result = 0;                // what Print answers
    std::function<void()> whilePrinting;  // runs inside Print, to look at the game meanwhile

    int Print(const QStringList& lines, const QString& documentName) override
    {
        jobs.push_back({lines, documentName});
        if (whilePrinting)
            whilePrinting();
        return result;
    }
};

}  // namespace qn::test
