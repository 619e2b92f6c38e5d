/*
 * Gives SoakHost the pieces it owns and its message box. The settings store reads nothing and
 * refuses every write, and the desktop has no folders and starts nothing. The printer throws on
 * every print. Each message box is logged and answered without a person.
 */
#include "tools/SoakHost.h"

#include "ports/DesktopIntegration.h"
#include "ports/ReportPrinter.h"
#include "ports/SettingsStore.h"
#include "rules/GameError.h"

namespace qn {
namespace {

class NoSettings : public SettingsStore {
public:
    std::optional<QString> Read(const QString&, const QString&) override { return std::nullopt; }
    bool Write(const QString&, const QString&, const QString&) override { return false; }
    QString FilePath() const override { return {}; }
};

class NoDesktop : public DesktopIntegration {
public:
    QString DataFolder() override { return {}; }
    QString ProgramPath() override { return {}; }
    ToolResult RunTool(const QString&, const QStringList&) override { return ToolResult::Missing; }
    bool StartProgram(const QString&) override { return false; }
    QString FindProgram(const QString&) override { return {}; }
    bool OpenUrl(const QUrl&) override { return false; }
    void ShowHelp(const QString&) override {}
};

class NoPrinter : public ReportPrinter {
public:
    // Both print calls throw GameError(err::PrinterError), so any print request during a soak
    // takes the game's printer-error path instead of completing.
    void Print(const QStringList&, const QString&) override { throw GameError(err::PrinterError); }
    void PrintHtml(const QStringList&, const QString&) override { throw GameError(err::PrinterError); }
};

}  // namespace

SoakHost::SoakHost(uint64_t seed)
    : random_(seed), settings_(std::make_unique<NoSettings>()), desktop_(std::make_unique<NoDesktop>()),
      printer_(std::make_unique<NoPrinter>())
{
}

SoakHost::~SoakHost() = default;

MsgAnswer SoakHost::MessageBox(const QString& text, MsgIcon, MsgButtons buttons, const QString& title)
{
    // The box is recorded before it is answered, so the caller sees every message whatever answer
    // it got.
    messages.push_back(title + QStringLiteral(": ") + text);
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    // A question is always declined: Yes/No gets No, and Yes/No/Cancel gets Cancel.
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    // Reached only when `buttons` holds a value outside the three handled enumerators.
    return MsgAnswer::Ok;
}

}  // namespace qn
