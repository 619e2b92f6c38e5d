/*
 * Carries out the desktop requests with Qt. Folders and the program's path come from
 * QStandardPaths and QCoreApplication. Helper programs are found on the PATH and run through
 * QProcess with an argument list, or started detached. Links open through QDesktopServices, and
 * help opens in the help window owned by the parent window.
 */
#include "qt/QtDesktopIntegration.h"

#include "qt/frmHelpTopics.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace qn {

DesktopIntegration::ToolResult RunToolProcess(const QString& program, const QStringList& arguments, int timeoutMs)
{
    // Searching the PATH first tells a missing tool apart from one that ran and failed; an empty
    // result gives Missing without starting anything.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return DesktopIntegration::ToolResult::Missing;
    QProcess process;
    // The tool's output is thrown away and its error text goes to this program's own error stream;
    // only how it ended decides the result.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(found, arguments);
    // On timeout (30000 ms unless the caller passes another value) the tool is killed, given up to
    // one more second to end, and reported as Failed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return DesktopIntegration::ToolResult::Failed;
    }
    // Done needs both a normal exit and exit code 0; a crash or any nonzero code is Failed.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? DesktopIntegration::ToolResult::Done
               : DesktopIntegration::ToolResult::Failed;
}

QString QtDesktopIntegration::DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString QtDesktopIntegration::ProgramPath()
{
    return QCoreApplication::applicationFilePath();
}

DesktopIntegration::ToolResult QtDesktopIntegration::RunTool(const QString& program, const QStringList& arguments)
{
    return RunToolProcess(program, arguments);
}

bool QtDesktopIntegration::StartProgram(const QString& program)
{
    return QProcess::startDetached(program, {});
}

QString QtDesktopIntegration::FindProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

bool QtDesktopIntegration::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void QtDesktopIntegration::ShowHelp(const QString& path)
{
    ShowHelpWindow(path, parent_);
}

}  // namespace qn
