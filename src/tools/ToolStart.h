#pragma once
// The start the command-line tools share: they paint off screen unless a platform is chosen,
// and take a fixed number of arguments.

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace qn {

// Before the application object exists: "offscreen" unless QT_QPA_PLATFORM says otherwise.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The `count` arguments after the program name, or nothing after printing `usage` on stderr.
inline std::optional<QStringList> ToolArguments(int count, const char* usage)
{
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() == count)
        return args;
    QTextStream(stderr) << "usage: " << usage << "\n";
    return std::nullopt;
}

}  // namespace qn
