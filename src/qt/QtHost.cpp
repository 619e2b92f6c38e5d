/*
 * Carries out the game's Host requests with Qt, on the window thread. It shows message boxes, file
 * dialogs and credit dialogs owned by the parent window, reports the screen size and program
 * paths, and keeps a millisecond clock started at construction. It also does waits that keep the
 * window painting, random numbers and sound. ProcessEvents, WaitMs and PlayWave call Repaint
 * first, so the window shows the current model before control leaves the game.
 */
#include "qt/QtHost.h"

#include "art/SoundCatalogue.h"

#include "qt/frmAddCreditsDefault.h"
#include "qt/frmAddFromBank.h"
#include "qt/frmCashOut.h"
#include "qt/MessageText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QTimer>

namespace qn {

QtHost::QtHost()
{
    clock_.start();
}

MsgAnswer QtHost::MessageBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    // Text that TabbedTextAsTable can lay out as a table is shown as rich text; any other text
    // stays plain.
    if (const std::optional<QString> table = TabbedTextAsTable(text)) {
        box.setTextFormat(Qt::RichText);
        box.setText(*table);
    } else {
        box.setText(text);
    }
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // QMessageBox::Ok has no case of its own, so it falls to default.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // Any result not listed above maps to Ok for an Ok-only box and to Cancel for the Yes/No
    // boxes.
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

QSize QtHost::ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the answer is an empty QSize, width and height zero; otherwise it
    // is the available area, which leaves out panels such as the taskbar.
    return screen ? screen->availableGeometry().size() : QSize();
}

QString QtHost::ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString QtHost::CommandLine()
{
    // The first argument is the program itself. The rest are joined with single spaces, so `prog
    // -a b` gives "-a b", and an argument that held a space can no longer be told apart.
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(QLatin1Char(' '));
}

void QtHost::Repaint()
{
    if (repaint_)
        repaint_();
}

void QtHost::ProcessEvents()
{
    Repaint();
    QCoreApplication::processEvents();
}

uint32_t QtHost::TickCount()
{
    // elapsed() counts milliseconds in 64 bits; the cast keeps the low 32, so the tick wraps to 0
    // after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(clock_.elapsed());
}

void QtHost::WaitMs(uint32_t ms)
{
    // A local event loop sleeps in the kernel until the timer fires and keeps the window painting.
    Repaint();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

int QtHost::RandomBelow(int bound)
{
    return static_cast<int>(random_.Below(static_cast<uint32_t>(bound)));
}

int QtHost::WaveOutDeviceCount()
{
    return sound_.DeviceCount();
}

void QtHost::PlayWave(int16_t sound, bool wait)
{
    Repaint();
    // Repainting first means a sound played with wait set does not leave an old picture on screen
    // while it plays.
    sound_.Play(SoundData(sound), wait);
}

void QtHost::StopWave()
{
    sound_.Stop();
}

}  // namespace qn

namespace qn {

std::optional<QString> QtHost::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_, request.title, request.initialFolder);
    dialog.setNameFilters(request.filters);
    // With DontUseNativeDialog set to false, the platform's own file dialog may be used.
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    // Save accepts a name that does not exist yet; Open accepts only an existing file.
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise only the first
    // selected path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace qn

namespace qn {

std::optional<int64_t> QtHost::AddFromBankDialog(const AddFromBankForm& form)
{
    // The bank dialog's warnings go through this host's MessageBox with the title "Credit Bank",
    // so they look like the game's other messages.
    frmAddFromBank dialog(form, [this](const QString& warning) {
        MessageBox(warning, MsgIcon::Warning, MsgButtons::Ok, QStringLiteral("Credit Bank"));
    }, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.amount();
}

std::optional<int16_t> QtHost::AddCreditsDefaultDialog(int16_t current)
{
    frmAddCreditsDefault dialog(current, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

void QtHost::CashOutReceipt(const CashOutReceiptForm& receipt)
{
    frmCashOut dialog(receipt, parent_);
    // The receipt is only shown; how the dialog was closed is not used.
    dialog.exec();
}

}  // namespace qn
