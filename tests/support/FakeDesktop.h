#pragma once
// A desktop for tests: the data folder is a temporary folder made on first use, the program path
// is whatever the test sets, helper programs are recorded and answered by `runTool` (Missing
// unless a test plugs in a real runner), and documents open or fail as the test says.

#include "ports/DesktopIntegration.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace qn::test {

struct ToolRun {
    QString program;
    QStringList arguments;
};

class FakeDesktop : public DesktopIntegration {
public:
    QString dataFolder;  // empty: a temporary folder made on first use
    QString programPath = QStringLiteral("/opt/quintaro/bin/quintaro");

    std::vector<ToolRun> toolRuns;
    std::function<ToolResult(const QString&, const QStringList&)> runTool;

    QStringList programsOnPath;  // FindProgram answers their names
    std::vector<QString> startedPrograms;
    bool startSucceeds = true;

    bool opensUrls = true;
    std::vector<QUrl> openedUrls;
    std::vector<QString> helpShown;

    QString DataFolder() override;
    QString ProgramPath() override { return programPath; }
    ToolResult RunTool(const QString& program, const QStringList& arguments) override;
    bool StartProgram(const QString& program) override;
    QString FindProgram(const QString& name) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowHelp(const QString& path) override { helpShown.push_back(path); }

private:
    std::unique_ptr<QTemporaryDir> temporary_;
};

}  // namespace qn::test
