/*
 * Keeps at most one non-modal help window, held in a function-static QPointer. The window deletes
 * itself when closed, which nulls the pointer, so the next call builds a new one. While the window
 * is open, a call only shows it, raises it and activates it.
 */
#include "qt/frmHelpTopics.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qn {

frmHelpTopics::frmHelpTopics(const QString& path, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelpTopics"));
    setWindowTitle(QStringLiteral("Quintaro Help"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    // The path becomes a local-file URL, so relative links in the help file resolve against its
    // folder.
    browser_->setSource(QUrl::fromLocalFile(path));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

void ShowHelpWindow(const QString& path, QWidget* parent)
{
    static QPointer<frmHelpTopics> open;
    // A later call with a different path brings up the open window unchanged.
    if (!open) {
        open = new frmHelpTopics(path, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
}

}  // namespace qn
