#pragma once
// A Host for playing the game unattended as fast as it goes: no window, no sound device and no
// waiting (the clock jumps over every wait), random values from one seeded source so a run can be
// replayed, and no dialogs. A message box is answered Ok, No or Cancel and kept, so the caller can
// treat any message as a fault.

#include "ports/Host.h"
#include "ports/RandomSource.h"

#include <memory>
#include <vector>

namespace qn {

class SoakHost : public Host {
public:
    explicit SoakHost(uint64_t seed);
    ~SoakHost() override;

    std::vector<QString> messages;  // "title: text" of every message box, in order

    MsgAnswer MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
    QSize ScreenSize() override { return {1024, 768}; }
    QString ProgramFolder() override { return {}; }
    bool FileExists(const QString&) override { return false; }
    bool IsWritableFolder(const QString&) override { return false; }
    QString CommandLine() override { return {}; }
    void ProcessEvents() override {}
    uint32_t TickCount() override { return now_; }
    void WaitMs(uint32_t ms) override { now_ += ms; }
    int RandomBelow(int bound) override { return static_cast<int>(random_.Below(static_cast<uint32_t>(bound))); }
    int WaveOutDeviceCount() override { return 0; }
    void PlayWave(int16_t, bool) override {}
    void StopWave() override {}
    SettingsStore& Settings() override { return *settings_; }
    DesktopIntegration& Desktop() override { return *desktop_; }
    ReportPrinter& Printer() override { return *printer_; }
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<int64_t> AddFromBankDialog(const AddFromBankForm&) override { return std::nullopt; }
    std::optional<int16_t> AddCreditsDefaultDialog(int16_t) override { return std::nullopt; }
    void CashOutReceipt(const CashOutReceiptForm&) override {}

private:
    uint32_t now_ = 0;
    RandomSource random_;
    std::unique_ptr<SettingsStore> settings_;       // keeps nothing and refuses every write
    std::unique_ptr<DesktopIntegration> desktop_;  // has no folders and runs nothing
    std::unique_ptr<ReportPrinter> printer_;       // prints nothing
};

}  // namespace qn
