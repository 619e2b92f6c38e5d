#pragma once
// A scripted Host for tests: records every message box and sound, answers message boxes from a
// queue, runs an advanceable clock that never waits for real, and deals chosen cards through
// scripted random values.

#include "play/CreditForms.h"
#include "ports/FileSystemChecks.h"
#include "ports/Host.h"
#include "ports/RandomSource.h"
#include "support/FakeDesktop.h"
#include "support/FakeReportPrinter.h"
#include "support/MemorySettingsStore.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace qn::test {

struct ShownMessage {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
    QString title;
};

struct PlayedSound {
    int16_t sound;
    bool waited;
    uint32_t at;  // fake clock when it started
};

class FakeHost : public Host {
public:
    // Message boxes.
    std::vector<ShownMessage> messages;
    std::deque<MsgAnswer> answers;  // next answers; Ok (or Cancel) when empty

    // Clock: advances only when the game waits.
    uint32_t now = 1000;
    uint32_t totalWaited = 0;
    int processEventsCalls = 0;

    // Scripted random draws, each a fraction of the bound asked for (0.5 of 52 draws 26), handed
    // out in order; a seeded generator takes over when they run out.
    std::deque<double> randoms;
    // Restarts the generator that takes over from the scripted values.
    void SeedRandom(uint64_t seed) { fallback_ = RandomSource(seed); }
    // Queues the value that deals card `code` in a game with or without the Joker.
    void QueueCard(int code, bool jokerPoker = false);
    void QueueCards(std::initializer_list<int> codes, bool jokerPoker = false);

    // Sound.
    int waveDevices = 1;
    std::vector<PlayedSound> sounds;
    int stopCalls = 0;
    uint32_t soundLengthMs = 0;  // how long a waited sound advances the clock

    // Runs whenever the game lets the window run (pending events, a wait, a message box), as
    // input arriving in the middle of a command would. Never nested.
    std::function<void()> onYield;

    MsgAnswer MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title) override;
    QSize screen{1024, 768};
    QString programFolder = QStringLiteral("/opt/quintaro");
    QSize ScreenSize() override { return screen; }
    QString ProgramFolder() override { return programFolder; }
    // The real file system: tests work in temporary folders.
    bool FileExists(const QString& path) override { return PathExists(path); }
    bool IsWritableFolder(const QString& path) override { return IsWritableFolderPath(path); }
    QString commandLine;
    QString CommandLine() override { return commandLine; }
    void ProcessEvents() override;
    uint32_t TickCount() override { return now; }
    void WaitMs(uint32_t ms) override;
    int RandomBelow(int bound) override;
    int WaveOutDeviceCount() override { return waveDevices; }
    void PlayWave(int16_t sound, bool wait) override;
    void StopWave() override { ++stopCalls; }

    // Settings live in memory.
    MemorySettingsStore settings;
    SettingsStore& Settings() override { return settings; }

    FakeReportPrinter printer;
    ReportPrinter& Printer() override { return printer; }

    FakeDesktop desktop;
    DesktopIntegration& Desktop() override { return desktop; }

    // File dialogs: every request is recorded; answers come from the queue (nothing = Cancel).
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::optional<QString>> fileDialogAnswers;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;

    // Credit Bank dialogs: the texts "typed" into Add From Bank, in order (nothing = Cancel);
    // every form shown is kept. Add Credits Default answers from its queue (empty = Cancel).
    std::deque<std::optional<QString>> bankDialogTyping;
    std::vector<AddFromBankForm> bankForms;
    std::optional<int64_t> AddFromBankDialog(const AddFromBankForm& form) override;
    std::deque<std::optional<int16_t>> defaultDialogAnswers;
    std::optional<int16_t> AddCreditsDefaultDialog(int16_t current) override;
    std::vector<CashOutReceiptForm> receipts;
    void CashOutReceipt(const CashOutReceiptForm& receipt) override { receipts.push_back(receipt); }

    QList<int16_t> SoundIds() const;

private:
    void Yield();
    bool yielding_ = false;
    RandomSource fallback_{12345};
};

}  // namespace qn::test
