// The table scales as one: at every size a click lands on the control drawn there (the Double Up
// answers included), the zoom keys step through the listed sizes, the size survives a restart
// through the settings store, and a first run picks a size that suits the screen.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "app/TableZoom.h"
#include "files/SettingsEntries.h"
#include "play/Betting.h"
#include "play/GameState.h"
#include "qt/frmMain.h"
#include "qt/QtMenus.h"
#include "qt/QtTableView.h"
#include "support/TablePlay.h"
#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A staged table in a window sized to `percent`.
struct ZoomedWindow : StagedTable {
    frmMain window{game};
    QtTableView* view = window.tableView();

    ZoomedWindow(Stage stage, int percent) : StagedTable(stage)
    {
        ChooseTableSize(game.table, game.menus, percent);
        window.RefreshFromModel();
        window.show();
        view->resize(TableSizeAt(percent));
    }
    // The first window pixel painted for a table pixel.
    QPoint ViewPoint(int tableX, int tableY) const
    {
        return view->ViewRect(Rect{tableX, tableY, 1, 1}).topLeft().toPoint();
    }
    QPoint Centre(const Control& c) const { return view->ViewRect(c.geometry).center().toPoint(); }
    void Click(QPoint p) { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, p); }
};

class ZoomedClicks : public ::testing::TestWithParam<int> {};

TEST_P(ZoomedClicks, EachControlIsHitWhereItIsDrawn)
{
    ZoomedWindow w(Stage::Dealt, GetParam());
    EXPECT_NEAR(w.view->Transform().zoom(), GetParam() / 100.0, 0.005);
    const Table& t = w.table;
    struct Case {
        const Control& control;
        TableControl kind;
        int position;
    };
    const Case cases[] = {
        {t.HandPos(1), TableControl::HandPos, 1}, {t.HandPos(5), TableControl::HandPos, 5},
        {t.Hold(3), TableControl::Hold, 3},       {t.CashOut, TableControl::CashOut, 0},
        {t.Bet1, TableControl::Bet1, 0},          {t.MaxBet, TableControl::MaxBet, 0},
        {t.Deal, TableControl::Deal, 0},          {t.CashIn, TableControl::CashIn, 0},
    };
    const TableTransform transform = w.view->Transform();
    for (const Case& c : cases) {
        // The first and last pixel of the control as drawn map back onto it.
        const QRectF drawn = w.view->ViewRect(c.control.geometry);
        for (QPointF corner : {drawn.topLeft(), drawn.bottomRight() - QPointF(1, 1)}) {
            const auto hit = w.view->ControlAt(transform.TablePoint(corner));
            ASSERT_TRUE(hit) << c.position;
            EXPECT_EQ(hit->control, c.kind) << c.position;
            EXPECT_EQ(hit->position, c.position);
        }
    }
    // And a real click holds the card under it.
    w.Click(w.Centre(t.HandPos(4)));
    EXPECT_TRUE(w.state.round.bHeld(4));
    w.Click(w.Centre(t.Hold(4)));
    EXPECT_FALSE(w.state.round.bHeld(4));
}

TEST_P(ZoomedClicks, DoubleUpAnswerAreasScaleWithTheTable)
{
    {
        // Just inside the Yes area's right edge (x 135 of the panel): Yes.
        ZoomedWindow w(Stage::Offer, GetParam());
        w.QueueCards(QStringLiteral("7h"));
        const Rect panel = w.table.imgDoubleUp.geometry;
        w.Click(w.ViewPoint(panel.left + 135, panel.top + 100));
        EXPECT_EQ(w.table.imgDoubleUp.picture, pic::PickYourCard);
    }
    {
        // The No area's left edge (x 174).
        ZoomedWindow w(Stage::Offer, GetParam());
        const Rect panel = w.table.imgDoubleUp.geometry;
        w.Click(w.ViewPoint(panel.left + 174, panel.top + 100));
        EXPECT_FALSE(w.table.imgDoubleUp.visible);
        EXPECT_EQ(w.state.round.iGameState, kNoHandInProgress);
    }
    {
        // The window point of Yes on an unzoomed table lies outside Yes once zoomed: no answer.
        ZoomedWindow w(Stage::Offer, GetParam());
        const Rect panel = w.table.imgDoubleUp.geometry;
        w.Click(QPoint(panel.left + 100, panel.top + 100));
        EXPECT_TRUE(w.state.bDoubleUpOffer);
        EXPECT_EQ(w.table.imgDoubleUp.picture, pic::DoubleUpOffer);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoomedClicks, ::testing::Values(125, 200));

// The view painted as it stands now.
QImage Frame(QtTableView& view)
{
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&frame);
    return frame;
}

TEST(TableZoom, ZoomKeysStepThroughTheListedSizes)
{
    ZoomedWindow w(Stage::BetweenHands, 100);
    QtMenus* menus = w.window.menus();
    const Menus& m = w.game.menus;
    QAction* zoomIn = menus->ActionFor(m.mnuTableSize_ZoomIn);
    ASSERT_TRUE(zoomIn);
    EXPECT_EQ(zoomIn->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                                        QKeySequence(QStringLiteral("Ctrl+="))}));
    EXPECT_EQ(menus->ActionFor(m.mnuTableSize_ZoomOut)->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    EXPECT_EQ(menus->ActionFor(m.mnuTableSize_ActualSize)->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));

    QList<int> steps;
    for (int i = 0; i < 6; ++i) {
        zoomIn->trigger();
        steps << w.table.zoomPercent;
    }
    Frame(*w.view);  // pictures painted at 300 %
    menus->ActionFor(m.mnuTableSize_ZoomOut)->trigger();
    steps << w.table.zoomPercent;
    EXPECT_EQ(steps, (QList<int>{125, 150, 200, 250, 300, 300, 250}));
    EXPECT_TRUE(menus->ActionFor(m.mnuTableSize(5))->isChecked());
    EXPECT_FALSE(menus->ActionFor(m.mnuTableSize(1))->isChecked());
    // A size chosen from the menu is painted sharp at once, not after a drag's pause.
    EXPECT_FALSE(w.view->isResizing());
    // The window takes the chosen size where the screen has room for it, and fits the screen
    // where it has not.
    const QRect available = w.window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(w.window.frameGeometry()));
    menus->ActionFor(m.mnuTableSize(2))->trigger();
    ASSERT_LE(TableSizeAt(125).height() + kWindowExtraHeight, available.height());
    EXPECT_EQ(w.view->size(), TableSizeAt(125));
    EXPECT_FALSE(w.view->isResizing());

    menus->ActionFor(m.mnuTableSize_ActualSize)->trigger();
    EXPECT_EQ(w.table.zoomPercent, 100);
    EXPECT_EQ(w.view->size(), QSize(kTableWidth, kTableHeight));
    EXPECT_TRUE(menus->ActionFor(m.mnuTableSize(1))->isChecked());

    // From a size the player made by resizing, the keys go to the next listed size.
    EXPECT_EQ(ZoomStepUp(170), 200);
    EXPECT_EQ(ZoomStepDown(170), 150);
    EXPECT_EQ(ZoomStepDown(100), 100);
}

TEST(TableZoom, ASizeStaysWithinTheZoomLimits)
{
    TestGame t;
    for (const auto& [asked, kept] : {std::pair{40, kTableSizes.front()}, {5000, kLargestTableZoom}, {170, 170}}) {
        ChooseTableSize(t.table, t.game.menus, asked);
        EXPECT_EQ(t.table.zoomPercent, kept) << asked;
    }
}

TEST(TableZoom, ResizingTheWindowMakesAFreeSizeWithoutACheckMark)
{
    ZoomedWindow w(Stage::BetweenHands, 100);
    w.window.resize(w.window.size() + QSize(200, 200));
    // 741 x 621 fits a table of 137 %, limited by the width.
    EXPECT_EQ(w.table.zoomPercent, qRound(741 * 100.0 / kTableWidth));
    for (const MenuItem& item : w.game.menus.mnuTableSize)
        EXPECT_FALSE(item.checked) << item.caption.toStdString();
}

// The mean difference per colour channel of two frames of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(lineA[x]) - qRed(lineB[x])) + std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                   std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST(TableZoom, ADragShowsTheTableScaledAndSettlesSharp)
{
    StagedTable table(Stage::Dealt);
    QtTableView view(table.game.table, table.game.state.round, {});
    view.resize(TableSizeAt(150));
    Frame(view);
    const int painted = view.picturesPainted();

    // A size the table has not been painted at: a fresh view shows the sharp frame.
    const QSize dragged = TableSizeAt(200) + QSize(37, 0);
    QtTableView fresh(table.game.table, table.game.state.round, {});
    fresh.resize(dragged);
    const QImage sharp = Frame(fresh);

    view.resize(dragged);
    const QImage during = Frame(view);
    EXPECT_TRUE(view.isResizing());
    EXPECT_EQ(view.picturesPainted(), painted);  // nothing painted anew mid-drag
    // The same table in the same place, only softer.
    EXPECT_LT(MeanDifference(during, sharp), 8.0);  // a frame out of place differs by over 50
    EXPECT_NE(during, sharp);

    view.SettleResize();  // as the pause timer does
    EXPECT_FALSE(view.isResizing());
    EXPECT_EQ(Frame(view), sharp);
}

TEST(TableZoom, TheSizeSurvivesARestart)
{
    TestGame first;
    first.host.settings.Set("MainWindow", "FirstTime", "False");
    PrepareMainWindow(first.game);
    EXPECT_EQ(first.table.zoomPercent, 100);  // not a first run: the size the game always had
    ChooseTableSize(first.table, first.game.menus, 200);
    SaveGetRegEntries(first.game.host, first.game.menus, first.game.state, first.game.table, 1);

    TestGame second;
    second.host.settings = first.host.settings;
    PrepareMainWindow(second.game);
    EXPECT_EQ(second.table.zoomPercent, 200);
    EXPECT_TRUE(second.game.menus.mnuTableSize(4).checked);
    EXPECT_FALSE(second.game.menus.mnuTableSize(1).checked);
    // The window is centred at that size.
    EXPECT_EQ(second.table.windowWidth, 2 * kTableWidth + kWindowExtraWidth);

    // A stored size a window can have is used; one it cannot have, or no number, is not.
    const std::pair<const char*, int> cases[] = {{"99", 100}, {"301", 301}, {"2000", 2000}, {"2001", 100}, {"big", 100}};
    for (const auto& [stored, used] : cases) {
        TestGame third;
        third.host.settings = first.host.settings;
        third.host.settings.Set("MainWindow", "Zoom", stored);
        PrepareMainWindow(third.game);
        EXPECT_EQ(third.table.zoomPercent, used) << stored;
    }
}

TEST(TableZoom, ASizeAboveTheListSurvivesARestart)
{
    TestGame first;
    first.host.settings.Set("MainWindow", "FirstTime", "False");
    PrepareMainWindow(first.game);
    ChooseTableSize(first.table, first.game.menus, 350);  // a window dragged large on a large screen
    SaveGetRegEntries(first.game.host, first.game.menus, first.game.state, first.game.table, 1);

    TestGame second;
    second.host.settings = first.host.settings;
    PrepareMainWindow(second.game);
    EXPECT_EQ(second.table.zoomPercent, 350);
    for (const MenuItem& item : second.game.menus.mnuTableSize)
        EXPECT_FALSE(item.checked) << item.caption.toStdString();
}

TEST(TableZoom, AMaximisedWindowChecksNoSize)
{
    ZoomedWindow w(Stage::BetweenHands, 150);
    ASSERT_TRUE(w.game.menus.mnuTableSize(3).checked);
    w.window.showMaximized();
    for (const MenuItem& item : w.game.menus.mnuTableSize)
        EXPECT_FALSE(item.checked) << item.caption.toStdString();
    EXPECT_EQ(w.table.zoomPercent, 150);
    w.window.showNormal();
    EXPECT_TRUE(w.game.menus.mnuTableSize(3).checked);
}

TEST(TableZoom, TheWholeWindowFitsTheScreenWithManyHands)
{
    StagedTable t(Stage::BetweenHands);
    frmMain window(t.game);
    QtTableView* view = window.tableView();
    const int percent = 125;
    ChooseTableSize(t.table, t.game.menus, percent);
    window.RefreshFromModel();
    window.show();
    const QRect available = window.screen()->availableGeometry();
    // The screen must have room for one hand and too little for the band of ten, or the test
    // shows nothing.
    ASSERT_LE(TableSizeAt(percent).height() + kWindowExtraHeight, available.height());
    ASSERT_GT(TableSizeAt(percent, ExtraHandsBandHeight(10)).height(), available.height());
    for (int hands : {100, 1, 10}) {
        SCOPED_TRACE(hands);
        ChooseHands(t.game, hands);
        window.RefreshFromModel();
        QCoreApplication::processEvents();
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().height() << " px tall on " << available.height();
        // The chosen size stays chosen while the table is shown smaller, and comes back.
        EXPECT_EQ(t.table.zoomPercent, percent);
        if (hands == 1)
            EXPECT_EQ(view->size(), TableSizeAt(percent));
        // Deal is drawn, and found, inside the window.
        const QRectF deal = view->ViewRect(t.table.Deal.geometry);
        EXPECT_TRUE(QRectF(view->rect()).contains(deal));
        const auto hit = view->ControlAt(view->Transform().TablePoint(deal.center()));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->control, TableControl::Deal);
    }
    // A click lands on the button drawn under it at the smaller scale.
    EXPECT_LT(view->Transform().zoom(), percent / 100.0 - 0.01);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->ViewRect(t.table.Bet1.geometry).center().toPoint());
    EXPECT_EQ(t.state.round.iCoinsBet, 1);
}

// Advice longer than the status line's two lines grows the window; it stays on the screen, its last
// line in sight, whether the window had room below it or already filled the screen.
TEST(TableZoom, ALongHintKeepsTheWindowOnTheScreen)
{
    StagedTable t(Stage::BetweenHands);
    frmMain window(t.game);
    ChooseTableSize(t.table, t.game.menus, 125);
    window.RefreshFromModel();
    window.show();
    const QRect available = window.screen()->availableGeometry();
    const QString sentence = QStringLiteral("Hold 4 to an inside straight (if several, the highest) \u2014 line 27 of the Standard table. ");
    for (int hands : {1, 10}) {
        SCOPED_TRACE(hands);
        ChooseHands(t.game, hands);
        t.table.statusText.clear();
        window.RefreshFromModel();
        QCoreApplication::processEvents();
        window.move(available.left(), available.bottom() - window.frameGeometry().height() + 1);  // at the foot
        t.table.statusText = sentence.repeated(4);
        window.RefreshFromModel();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QLabel* status = window.statusLine();
        EXPECT_GT(status->height(), 2 * status->fontMetrics().lineSpacing() + 2 * status->margin());
        EXPECT_GE(status->height(), status->heightForWidth(status->width()));
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().bottom() << " below " << available.bottom();
    }
}

TEST(TableZoom, FirstRunPicksTheLargestSizeThatFitsTheScreen)
{
    const std::pair<QSize, int> cases[] = {
        {{640, 480}, 100},  {{800, 600}, 100},   {{1024, 768}, 125},
        {{1366, 768}, 125}, {{1920, 1080}, 150}, {{2560, 1440}, 200},
        {{3840, 2160}, 200}, {{}, 100},
    };
    // (StartUp tests see a first run take it.)
    for (const auto& [screen, percent] : cases)
        EXPECT_EQ(FirstRunZoom(screen), percent) << screen.width() << "x" << screen.height();
}

}  // namespace
}  // namespace qn::test
