#pragma once
// The help window: the HTML help file in a browser pane, links inside it followed in place and
// links to the web handed to the desktop.

#include <QDialog>

class QTextBrowser;

namespace qn {

class frmHelpTopics : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpTopics(const QString& path, QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Shows the help window for `path` without blocking the game; one window, raised when open.
void ShowHelpWindow(const QString& path, QWidget* parent);

}  // namespace qn
