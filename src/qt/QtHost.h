#pragma once
// The real Host: Qt message boxes, the monotonic clock, the game's random source and the sound
// device.

#include "ports/FileSystemChecks.h"
#include "ports/Host.h"
#include "ports/RandomSource.h"
#include "ports/SettingsStore.h"
#include "qt/QtDesktopIntegration.h"
#include "qt/QtReportPrinter.h"
#include "qt/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qn {

class QtHost : public Host {
public:
    QtHost();

    // Message boxes are owned by this window (may be null before it exists).
    void SetParentWindow(QWidget* window)
    {
        parent_ = window;
        desktop_.SetParentWindow(window);
    }
    // Called whenever the game lets the window repaint, so the window shows the model first.
    void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    MsgAnswer MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title) override;
    QSize ScreenSize() override;
    QString ProgramFolder() override;
    bool FileExists(const QString& path) override { return PathExists(path); }
    bool IsWritableFolder(const QString& path) override { return IsWritableFolderPath(path); }
    QString CommandLine() override;
    void ProcessEvents() override;
    uint32_t TickCount() override;
    void WaitMs(uint32_t ms) override;
    int RandomBelow(int bound) override;
    int WaveOutDeviceCount() override;
    void PlayWave(int16_t sound, bool wait) override;
    void StopWave() override;
    SettingsStore& Settings() override { return settings_; }
    DesktopIntegration& Desktop() override { return desktop_; }
    ReportPrinter& Printer() override { return printer_; }
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    std::optional<int64_t> AddFromBankDialog(const AddFromBankForm& form) override;
    std::optional<int16_t> AddCreditsDefaultDialog(int16_t current) override;
    void CashOutReceipt(const CashOutReceiptForm& receipt) override;

private:
    void Repaint();

    QPointer<QWidget> parent_;
    std::function<void()> repaint_;
    QtSoundPlayer sound_;
    QElapsedTimer clock_;
    RandomSource random_;
    IniSettingsStore settings_;
    QtDesktopIntegration desktop_;
    QtReportPrinter printer_;
};

}  // namespace qn
