#pragma once
// A scripted printer for the report commands: records every job and answers with a chosen
// error number.

#include "ports/ReportPrinter.h"
#include "rules/GameError.h"

#include <functional>
#include <vector>

namespace qn::test {

struct PrintedJob {
    QStringList lines;  // the text lines, or an HTML document's layouts
    QString documentName;
    bool html = false;
};

class FakeReportPrinter : public ReportPrinter {
public:
    std::vector<PrintedJob> jobs;  // every job asked for, including failed ones
    int result = 0;                // the error number Print raises; 0 for none
    std::function<void()> whilePrinting;  // runs inside Print, to look at the game meanwhile

    void Print(const QStringList& lines, const QString& documentName) override
    {
        jobs.push_back({lines, documentName});
        Answer();
    }

    void PrintHtml(const QStringList& layouts, const QString& documentName) override
    {
        jobs.push_back({layouts, documentName, true});
        Answer();
    }

private:
    void Answer()
    {
        if (whilePrinting)
            whilePrinting();
        if (result != 0)
            throw GameError(result);
    }
};

}  // namespace qn::test
