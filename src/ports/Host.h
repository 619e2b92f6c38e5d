#pragma once
// Host: the game's one seam to the outside world. The window, the clock, the random source and
// the sound device are reached only through it, so every rule can run headless in tests with a
// scripted fake and an advanceable clock.

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace qn {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class SettingsStore;
class DesktopIntegration;
class ReportPrinter;
struct AddFromBankForm;
struct CashOutReceiptForm;

// A common file dialog. Filters read "Game Files (*.qn2)"; the dialog asks before overwriting
// when saving and adds no extension to the name typed.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QStringList filters;
    QString initialFolder;
    QString fileName;  // proposed name, may be empty
};

class Host {
public:
    virtual ~Host() = default;

    // A modal message box; returns the button chosen.
    virtual MsgAnswer MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                                 const QString& title) = 0;

    // The available screen area in pixels; empty when it cannot be read.
    virtual QSize ScreenSize() = 0;
    // The folder of the program file.
    virtual QString ProgramFolder() = 0;
    // The file-system checks the game makes before it opens or writes.
    virtual bool FileExists(const QString& path) = 0;
    virtual bool IsWritableFolder(const QString& path) = 0;
    // The program's arguments joined by single blanks (empty without arguments).
    virtual QString CommandLine() = 0;

    // Lets the window repaint what the handlers have written to the table model.
    virtual void ProcessEvents() = 0;

    // Milliseconds since an arbitrary start; wraps like any 32-bit tick counter.
    virtual uint32_t TickCount() = 0;
    // Idles for at most `ms` milliseconds without burning a core; the window keeps repainting.
    virtual void WaitMs(uint32_t ms) = 0;

    // A uniform whole number in [0, bound), bound >= 1, from the game's single random source.
    virtual int RandomBelow(int bound) = 0;

    // Sound by catalogue number; `wait` returns only when the sound has ended. Both do nothing
    // without a wave-output device.
    virtual int WaveOutDeviceCount() = 0;
    virtual void PlayWave(int16_t sound, bool wait) = 0;
    virtual void StopWave() = 0;

    // The per-user settings store.
    virtual SettingsStore& Settings() = 0;
    // The user's desktop: data folder, program file, helper programs, documents and web pages.
    virtual DesktopIntegration& Desktop() = 0;
    // The printer the statistics report goes to.
    virtual ReportPrinter& Printer() = 0;

    // The chosen path, or nothing when the player cancelled.
    virtual std::optional<QString> FileDialog(const FileDialogRequest& request) = 0;

    // The Credit Bank dialogs. Add From Bank answers the credits to take (0 for none) or nothing
    // on Cancel; Add Credits Default answers the chosen default or nothing on Cancel.
    virtual std::optional<int64_t> AddFromBankDialog(const AddFromBankForm& form) = 0;
    virtual std::optional<int16_t> AddCreditsDefaultDialog(int16_t current) = 0;
    virtual void CashOutReceipt(const CashOutReceiptForm& receipt) = 0;
};

}  // namespace qn
