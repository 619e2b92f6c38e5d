#pragma once
// The real desktop: the XDG data folder, the running program's file, helper programs run by
// QProcess with argument lists, QDesktopServices for documents and web pages, and the help window.

#include "ports/DesktopIntegration.h"

#include <QPointer>
#include <QWidget>

namespace qn {

class QtDesktopIntegration : public DesktopIntegration {
public:
    // Help windows are owned by this window (may be null before it exists).
    void SetParentWindow(QWidget* window) { parent_ = window; }

    QString DataFolder() override;
    QString ProgramPath() override;
    ToolResult RunTool(const QString& program, const QStringList& arguments) override;
    bool StartProgram(const QString& program) override;
    QString FindProgram(const QString& name) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowHelp(const QString& path) override;

private:
    QPointer<QWidget> parent_;
};

// Runs `program` found on the PATH with `arguments`, waiting at most `timeoutMs`.
DesktopIntegration::ToolResult RunToolProcess(const QString& program, const QStringList& arguments,
                                              int timeoutMs = 30000);

}  // namespace qn
