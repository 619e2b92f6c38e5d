#include "support/FakeDesktop.h"

namespace qn::test {

QString FakeDesktop::DataFolder()
{
    if (dataFolder.isEmpty()) {
        temporary_ = std::make_unique<QTemporaryDir>();
        dataFolder = temporary_->path() + QStringLiteral("/share");
    }
    return dataFolder;
}

DesktopIntegration::ToolResult FakeDesktop::RunTool(const QString& program, const QStringList& arguments)
{
    toolRuns.push_back({program, arguments});
    return runTool ? runTool(program, arguments) : ToolResult::Missing;
}

bool FakeDesktop::StartProgram(const QString& program)
{
    startedPrograms.push_back(program);
    return startSucceeds;
}

QString FakeDesktop::FindProgram(const QString& name)
{
    return programsOnPath.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
}

bool FakeDesktop::OpenUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    return opensUrls;
}

}  // namespace qn::test
