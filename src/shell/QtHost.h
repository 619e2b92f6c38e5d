#pragma once
// The real Host: Qt message boxes, the monotonic clock, the game's random source and the sound
// device.

#include "engine/Host.h"
#include "engine/RandomSource.h"
#include "files/SettingsStore.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace qn {

class QtHost : public Host {
public:
    QtHost();

    // Message boxes are owned by this window (may be null before it exists).
    void SetParentWindow(QWidget* window) { parent_ = window; }

    MsgAnswer MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title) override;
    QSize ScreenSize() override;
    QString ProgramFolder() override;
    QString CommandLine() override;
    void ProcessEvents() override;
    uint32_t TickCount() override;
    void WaitMs(uint32_t ms) override;
    double NextRandom() override;
    int WaveOutDeviceCount() override;
    void PlayWave(int16_t sound, bool wait) override;
    void StopWave() override;
    SettingsStore& Settings() override { return settings_; }
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    std::optional<int64_t> AddFromBankDialog(const AddFromBankForm& form) override;
    std::optional<int16_t> AddCreditsDefaultDialog(int16_t current) override;
    void CashOutReceipt(const CashOutReceiptForm& receipt) override;

private:
    QPointer<QWidget> parent_;
    QElapsedTimer clock_;
    RandomSource random_;
    IniSettingsStore settings_;
};

}  // namespace qn
