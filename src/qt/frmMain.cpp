#include "qt/frmMain.h"

#include "app/PayTableLibrary.h"
#include "app/PrepareMainWindow.h"
#include "app/TableFit.h"
#include "app/TableZoom.h"
#include "play/Game.h"
#include "play/PlayerInput.h"
#include "play/ReportError.h"
#include "qt/QtHost.h"
#include "qt/QtMenus.h"
#include "qt/QtTableView.h"
#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <QTimer>

namespace qn {
namespace {

// What QStatusBar takes for its edges beside a widget, for the width before it is laid out.
constexpr int kStatusBarEdges = 8;

TableInput InputInto(Game& game)
{
    return {[&game](TableControl control, const MouseInput& mouse, int position) {
                PressControl(game, control, mouse, position);
            },
            [&game](TableControl control, const MouseInput& mouse, int position) {
                ReleaseControl(game, control, mouse, position);
            },
            [&game](TableControl control, int position) { ClickControl(game, control, position); },
            [&game](char16_t character) { TypeCharacter(game, character); }};
}

}  // namespace

frmMain::frmMain(Game& game, QtHost* host, QWidget* parent) : QMainWindow(parent), game_(game), host_(host)
{
    table_ = new QtTableView(game.table, game.state.round, InputInto(game), this);
    setCentralWidget(table_);
    menus_ = new QtMenus(game, menuBar(), this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setTextFormat(Qt::PlainText);
    // The advice runs to two lines and wraps where a line is wider than the table.
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(false);
    connect(table_, &QtTableView::inputHandled, this, &frmMain::CommandEnded);
    connect(menus_, &QtMenus::commandHandled, this, &frmMain::CommandEnded);
    connect(menus_, &QtMenus::exitRequested, this, &QWidget::close);
    if (host) {
        host->SetParentWindow(this);
        host->SetRepaint([this] { RefreshFromModel(); });
    }
    // A close asked for during a command happens once the command has ended.
    game_.gate.onDeferredClose = [this] { QTimer::singleShot(0, this, &QWidget::close); };
    table_->setFocus();
    FitStatusLine();
    RefreshFromModel();
}

frmMain::~frmMain()
{
    game_.gate.onDeferredClose = nullptr;
    if (host_) {
        host_->SetRepaint(nullptr);
        host_->SetParentWindow(nullptr);
    }
}

void frmMain::CommandEnded()
{
    RefreshFromModel();
}

void frmMain::RefreshFromModel()
{
    const Table& t = game_.table;
    if (windowTitle() != t.caption)
        setWindowTitle(t.caption);
    if (t.zoomPercent != appliedZoom_ || ExtraHandsBandHeight(t) != appliedBand_)
        ApplyZoom();
    menus_->Sync();
    if (status_->text() != t.statusText) {
        status_->setText(t.statusText);
        FitStatusLine();
    }
    if (t.busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    table_->update();
    table_->SyncAccessibility();
    if (t.closeRequested && !closing_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void frmMain::ApplyPlacement()
{
    const Table& t = game_.table;
    move(t.windowLeft, t.windowTop);
    if (t.windowState == Table::WindowState::Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::ApplyZoom()
{
    appliedZoom_ = game_.table.zoomPercent;
    appliedBand_ = ExtraHandsBandHeight(game_.table);
    if (isMaximized() || isFullScreen())
        showNormal();
    FitToScreen();
}

void frmMain::FitToScreen()
{
    const QScreen* onScreen = screen();
    const QRect available = onScreen ? onScreen->availableGeometry() : QRect();
    // The frame is known once a window manager has framed the window; until then (or without one)
    // it is empty, and the window is fitted again when it appears.
    const QSize frame = frameGeometry().size() - size();
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const QSize view = FittedTableSize(available.size(), frame + QSize(0, bars), appliedZoom_, appliedBand_)
                           .expandedTo(table_->minimumSize());
    fittedPercent_ = qRound(TableTransform::Fit(view, 1.0, appliedBand_).zoom() * 100);
    fittedFrame_ = frame;
    table_->SettleNextResize();
    // The status line under the table takes its own height, so the table keeps its full size.
    const QSize window(view.width(), view.height() + bars);
    resize(window);
    if (isVisible() && !available.isEmpty())
        move(KeptInside(QRect(pos(), window + frame), available));
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (windowState() == Qt::WindowNoState)
        FitToScreen();
    if (!screenWatched_ && windowHandle()) {
        screenWatched_ = true;
        // On another screen the window fits that screen.
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (windowState() == Qt::WindowNoState)
                FitToScreen();
        });
    }
}

int frmMain::StatusLineWidth() const
{
    // The label's own width once laid out; before that, the window's less the status bar's edges.
    const int laidOut = status_->isVisible() ? status_->width() : 0;
    return laidOut > 0 ? laidOut : std::max(1, width() - 2 * status_->margin() - kStatusBarEdges);
}

void frmMain::FitStatusLine()
{
    // Two lines at least, so a hint's second line never moves the table; as many as the words
    // take at the table's width beyond that.
    const int twoLines = 2 * status_->fontMetrics().lineSpacing() + 2 * status_->margin();
    const int height = std::max(twoLines, status_->text().isEmpty() ? 0 : status_->heightForWidth(StatusLineWidth()));
    const int before = status_->height();
    if (status_->minimumHeight() == height && status_->maximumHeight() == height)
        return;
    status_->setFixedHeight(height);
    // The window grows or shrinks with the status line, and the table keeps its size.
    if (isVisible() && windowState() == Qt::WindowNoState && before != height) {
        table_->SettleNextResize();
        const QSize frame = frameGeometry().size() - size();
        const QSize grown(width(), this->height() + height - before);
        resize(grown);
        // A window grown past the screen's foot moves up, so the advice's last line stays in sight;
        // one taller than the screen shows its table smaller instead.
        if (const QScreen* onScreen = screen()) {
            const QRect available = onScreen->availableGeometry();
            if (grown.height() + frame.height() > available.height())
                FitToScreen();
            else
                move(KeptInside(QRect(pos(), grown + frame), available));
        }
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        QTimer::singleShot(0, this, &frmMain::FitStatusLine);  // once the status bar has its new width
    // A table size the player made by resizing a normal window becomes the table size; the
    // size a maximised window happens to have, or the smaller one fitting the screen gave, does not.
    if (!isVisible() || windowState() != Qt::WindowNoState || table_->size() == QSize(0, 0))
        return;
    const int percent = qRound(table_->Transform().zoom() * 100);
    if (percent != game_.table.zoomPercent && percent != appliedZoom_ && percent != fittedPercent_) {
        ReportFailures(game_.host, game_.state.sAppTitle,
                       [this, percent] { ChooseTableSize(game_.table, game_.menus, percent); });
        appliedZoom_ = percent;
        menus_->Sync();
    }
}

void frmMain::RecordPlacement()
{
    Table& t = game_.table;
    t.windowState = isMinimized()   ? Table::WindowState::Minimized
                    : isMaximized() ? Table::WindowState::Maximized
                                    : Table::WindowState::Normal;
    if (t.windowState == Table::WindowState::Normal) {
        t.windowLeft = pos().x();
        t.windowTop = pos().y();
    }
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (!isVisible())
        return;
    FitToScreenIfFramed();
    RecordPlacement();
}

void frmMain::FitToScreenIfFramed()
{
    // A window manager that has just framed the window: the frame takes room of its own, and
    // its title bar must stay on the screen too.
    if (windowState() == Qt::WindowNoState && frameGeometry().size() - size() != fittedFrame_)
        FitToScreen();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible()) {
        table_->SettleNextResize();
        RecordPlacement();
        ShowWindowMaximised(game_.table, game_.menus, isMaximized() || isFullScreen());
        menus_->Sync();
    } else if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // A window manager activates a window once it has framed it, often without moving it.
            FitToScreenIfFramed();
            // Getting Started shows only after the window is on screen.
            QTimer::singleShot(0, this, [this] {
                RunMenuCommand(game_, OnMainWindowActivated);
                RefreshFromModel();
            });
        } else {
            game_.host.StopWave();
        }
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!RequestClose(game_)) {
        event->ignore();
        return;
    }
    if (isVisible())
        RecordPlacement();
    closing_ = true;
    bool mayClose = false;
    RunMenuCommand(game_, [&mayClose](Game& g) { mayClose = ExitCheck(g); });
    closing_ = mayClose;
    if (mayClose) {
        event->accept();
    } else {
        game_.table.closeRequested = false;
        event->ignore();
    }
    RefreshFromModel();
}

}  // namespace qn
