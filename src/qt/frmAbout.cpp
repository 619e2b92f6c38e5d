/*
 * Builds the About dialog at fixed twip positions: the window icon, the description, an etched
 * rule, the disclaimer and two buttons. Each label and button is placed by converting a twip
 * rectangle with PixelsFromTwips, so the form keeps a fixed layout rather than using a layout
 * manager. OK accepts the dialog, and System Info calls StartSysInfo through Guarded, which is
 * given the host and the window title.
 */
#include "qt/frmAbout.h"

#include "app/AboutBox.h"
#include "ports/Host.h"
#include "table/Twips.h"
#include "qt/GuardedSlot.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qn {
namespace {

QLabel* AddText(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    // CRLF pairs in the text become bare newlines before the plain-text label shows them.
    auto* label = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(PixelsFromTwips(twips));
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(PixelsFromTwips(twips));
    return button;
}

}  // namespace

frmAbout::frmAbout(Host& host, const QString& appTitle, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AboutCaption(appTitle));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog cannot be resized: its size is the 5730 by 3930 twip form converted to pixels.
    setFixedSize(PixelsFromTwips(QRect(0, 0, 5730, 3930)).size());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QRect iconBox = PixelsFromTwips(QRect(240, 240, 480, 480));
    picIcon->setGeometry(iconBox);
    // The icon is the application's window icon, rendered at the pixel size of its box.
    picIcon->setPixmap(QApplication::windowIcon().pixmap(iconBox.size()));

    AddText(this, "lblDescription", AboutDescription(appTitle), QRect(960, 240, 4485, 1875));
    // The etched double rule: a grey line over a white one.
    auto* grey = new QFrame(this);
    grey->setGeometry(PixelsFromTwips(QRect(90, 2205, 5570, 15)));
    grey->setStyleSheet(QStringLiteral("background: #808080"));
    auto* white = new QFrame(this);
    white->setGeometry(PixelsFromTwips(QRect(105, 2235, 5555, 30)));
    white->setStyleSheet(QStringLiteral("background: #ffffff"));
    AddText(this, "lblDisclaimer", AboutDisclaimer(), QRect(120, 2400, 3975, 1455));

    QPushButton* ok = AddButton(this, "cmdOK", QStringLiteral("OK"), QRect(4245, 2520, 1260, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* sysInfo =
        AddButton(this, "cmdSysInfo", QStringLiteral("&System Info..."), QRect(4260, 3000, 1260, 345));
    // Only OK answers Enter: System Info does not become the default button when it takes focus.
    sysInfo->setAutoDefault(false);
    // The lambda captures the host by reference and the title by copy, so the host must stay valid
    // for as long as the button can be clicked.
    connect(sysInfo, &QPushButton::clicked, this,
            Guarded(host, windowTitle(), [&host, appTitle] { StartSysInfo(host, appTitle); }));
}

}  // namespace qn
