#pragma once
// DesktopIntegration: what the first-run registration and the Help menu need from the desktop —
// the user's data folder, the program file, helper programs and opening documents or web pages.
// Tests point it at a temporary folder with a recording runner.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qn {

class DesktopIntegration {
public:
    virtual ~DesktopIntegration() = default;

    // The user's data folder ($XDG_DATA_HOME, else ~/.local/share); may not exist yet.
    virtual QString DataFolder() = 0;
    // The absolute path of the program file.
    virtual QString ProgramPath() = 0;

    // Runs a helper program with an argument list (never through a shell) and waits for it.
    enum class ToolResult { Done, Missing, Failed };
    virtual ToolResult RunTool(const QString& program, const QStringList& arguments) = 0;
    // Starts a program without waiting; false when it could not be started.
    virtual bool StartProgram(const QString& program) = 0;
    // Finds a program on the PATH; empty when there is none.
    virtual QString FindProgram(const QString& name) = 0;

    // Opens a document or web page in the desktop's program for it; false when none could.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Shows the help file (HTML) in the program's help window.
    virtual void ShowHelp(const QString& path) = 0;
};

}  // namespace qn
