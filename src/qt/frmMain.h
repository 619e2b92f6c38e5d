#pragma once
// The main window: the poker table and the menus. It renders the model after every input and
// whenever the game lets the window repaint, and passes input only through the game's gate.

#include <QMainWindow>

class QLabel;

namespace qn {

struct Game;
class QtHost;
class QtMenus;
class QtTableView;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // With the real host the window owns its message boxes and repaints whenever the game
    // yields; tests run the window on a fake host and pass none.
    explicit frmMain(Game& game, QtHost* host = nullptr, QWidget* parent = nullptr);
    // Takes back the callbacks that point at this window: the game and the host outlive it.
    ~frmMain() override;

    // After a command: moves play to a replaced pay table when it may, then refreshes.
    void CommandEnded();
    // Copies the model to the window: table, menus, caption, pointer; closes when asked to.
    void RefreshFromModel();
    // Moves and sizes the window as the model's placement says.
    void ApplyPlacement();

    QtTableView* tableView() const { return table_; }
    QtMenus* menus() const { return menus_; }
    QLabel* statusLine() const { return status_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RecordPlacement();
    // Sizes the window to the model's table size (leaving a maximised window first).
    void ApplyZoom();
    // Gives the status line the height its text takes at its width, two lines at least.
    void FitStatusLine();
    int StatusLineWidth() const;
    // Sizes a normal window to the applied zoom and band, scaled down where the whole window would
    // not fit the available area of its screen, and moves it wholly onto that area.
    void FitToScreen();
    // Fits it again once a window manager's frame has appeared or changed.
    void FitToScreenIfFramed();

    Game& game_;
    QtHost* host_;
    QtTableView* table_;
    QtMenus* menus_;
    QLabel* status_;  // the table's status line: the trainer's advice
    bool closing_ = false;
    int appliedZoom_ = 0;  // the model's table size the window was last sized to
    int appliedBand_ = 0;  // and the band of extra hands it was sized for
    int fittedPercent_ = 0;  // the scale, in percent, that fitting it to the screen gave the table
    QSize fittedFrame_;      // the window manager's frame it was fitted with
    bool screenWatched_ = false;
};

}  // namespace qn
