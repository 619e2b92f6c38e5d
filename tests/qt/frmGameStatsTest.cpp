// The statistics dialog shows the snapshot in its six labels at their places, fits the longest
// figures, and its buttons close, print and save.

#include "qt/frmGameStats.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "support/FakeReportPrinter.h"
#include "support/StatsTestGame.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Looks up the named QLabel child and returns its text. A missing label comes back as a "<no
// name>" string, so the equality checks fail with a readable mismatch instead of dereferencing
// null.
QString LabelText(const QDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Returns null when no push button has that object name; some callers assert on it before use, and
// the click tests rely on it existing.
QPushButton* Button(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

TEST(frmGameStats, ShowsTheSnapshotInItsLabels)
{
    // The figures read as hands played, hands won, credits played and credits won. This matches
    // the expected labels: 1234 played over 4 won gives odds of "1 in 308.50", and 600 won over
    // 500 played gives a return of 120.00.
    StatsGame t("jb96", {1234, 4, 500, 600}, {{Flush, 2}, {HighPair, 1}});
    t.game.trainer.score = StrategyScore{1200, 31, 18.75};
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game Statistics for [untitled]"));
    EXPECT_EQ(LabelText(dialog, "Label6"), QStringLiteral("9/6 Jacks Or Better"));
    EXPECT_EQ(LabelText(dialog, "Label1"),
              QStringLiteral("Hands Played\nHands Won\nOdds\n\nCredits Played\nCredits Won\nReturn %"));
    // Thousands get a comma separator ("1,234"), and the blank line keeps this column level with
    // the blank row in Label1.
    EXPECT_EQ(LabelText(dialog, "Label2"), QStringLiteral("1,234\n4\n1 in 308.50\n\n500\n600\n120.00"));
    EXPECT_EQ(LabelText(dialog, "Label3"),
              QStringLiteral("Royal Flush\nStraight Flush\nFour of a Kind\nFull House\nFlush\nStraight\n"
                             "Three of a Kind\nTwo Pair\nJacks Or Better"));
    EXPECT_EQ(LabelText(dialog, "Label4"), QStringLiteral("0\n0\n0\n0\n2\n0\n0\n0\n1"));
    // Each percentage is over hands won, not hands played: Flush 2 of 4 gives 50.00%, and the high
    // pair 1 of 4 gives 25.00%.
    EXPECT_EQ(LabelText(dialog, "Label5"),
              QStringLiteral("0.00%\n0.00%\n0.00%\n0.00%\n50.00%\n0.00%\n0.00%\n0.00%\n25.00%"));
    EXPECT_EQ(LabelText(dialog, "lblStrategy"),
              QStringLiteral("Decisions\nMistakes\nCost of mistakes\nPerfect-play return"));
    // No analyser is set in this test, and the perfect-play row shows "-".
    EXPECT_EQ(LabelText(dialog, "lblStrategyValues"), QStringLiteral("1,200\n31\n18.75\n-"));
}

TEST(frmGameStats, PlacesItsControlsAsLaidOut)
{
    TestGame t;
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    // The laid-out block keeps its 282 x 414 (60 pixels taller for the strategy score); the charts
    // stand to its right and the dialog grows.
    const auto* charts = dialog.findChild<QWidget*>(QStringLiteral("StatsCharts"));
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->x(), 282);
    EXPECT_EQ(dialog.width(), 282 + charts->width());
    EXPECT_GE(dialog.height(), 414);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // a fixed border

    // Each rectangle is x, y, width, height in pixels. The count columns start at 128, right of
    // the 113-wide name labels; the strategy values start at 121 and are wider for their longer
    // figures.
    const std::pair<const char*, QRect> labels[] = {
        {"Label6", {8, 8, 257, 17}},   {"Label1", {8, 32, 113, 105}},  {"Label2", {128, 32, 73, 105}},
        {"Label3", {8, 144, 113, 169}}, {"Label4", {128, 144, 73, 169}}, {"Label5", {208, 144, 57, 169}},
        {"lblStrategy", {8, 316, 113, 60}}, {"lblStrategyValues", {121, 316, 80, 60}},  // wide enough for "9,999,999.99"
    };
    for (const auto& [name, box] : labels) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->geometry(), box) << name;
    }
    const std::tuple<const char*, const char*, int> buttons[] = {
        {"btnOK", "OK", 8}, {"btnPrint", "&Print", 100}, {"btnSave", "&Save", 192},
    };
    for (const auto& [name, text, left] : buttons) {
        const QPushButton* button = Button(dialog, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
        // All three buttons share row 380 and an 84 by 23 size, spaced 92 pixels apart from the
        // left edge at 8.
        EXPECT_EQ(button->geometry(), QRect(left, 380, 84, 23)) << name;
    }
    EXPECT_TRUE(Button(dialog, "btnOK")->isDefault());
    const auto alignment = [&](const char* name) {
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        return dialog.findChild<QLabel*>(QLatin1String(name))->alignment() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment("Label6"), Qt::AlignHCenter);
    EXPECT_EQ(alignment("Label1"), Qt::AlignLeft);
    EXPECT_EQ(alignment("Label3"), Qt::AlignLeft);
    for (const char* name : {"Label2", "Label4", "Label5", "lblStrategyValues"})
        EXPECT_EQ(alignment(name), Qt::AlignRight) << name;
}

// Eleven Joker Poker rows and eight-digit figures must show whole, in every label.
TEST(frmGameStats, LongestFiguresFitTheirLabels)
{
    // Eleven Joker Poker rows each hold 32767 counts, so hands won is 32767 times 11. The other
    // figures use eight digits to stretch every column to its widest.
    StatsGame t("jp", {99999999, 32767 * 11, 99999999, 99999999});
    t.state.udtHandCount.fill(32767);
    t.game.trainer.score = StrategyScore{99999999, 99999999, 9999999.99};
    // Giving the analyser a fixed result fills the perfect-play row with a number instead of "-",
    // so that row's width is measured too.
    t.game.trainer.analyser = [](GameType, int) { return PerfectPlay{1.006463, {}}; };
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "lblStrategy",
                             "lblStrategyValues"}) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        // With flags 0, QFontMetrics::size measures each newline-separated line, giving the widest
        // line and the total height of the block.
        const QSize needed = QFontMetrics(label->font()).size(0, label->text());
        EXPECT_LE(needed.width(), label->width()) << name << ": " << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << name;
    }
    // Ten line breaks mean eleven rows, one for each Joker Poker hand.
    EXPECT_EQ(LabelText(dialog, "Label3").count(QLatin1Char('\n')), 10);
}

TEST(frmGameStats, SaveWritesTheFiguresTakenAtOpening)
{
    StatsGame t("dw", {10, 4, 50, 45});
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    // The expected report is taken before the figures change. A save that re-read the live state
    // would write 11 hands instead of 10 and fail the comparison below.
    const QStringList expected = StatsReportLines(dialog.stats());
    SetFigures(t.state, {11, 5, 55, 50});  // play goes on; the dialog keeps its snapshot

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stats.txt"));
    // The fake host hands this path to the next file dialog, standing in for the user's choice.
    t.host.fileDialogAnswers.push_back(path);
    QTest::mouseClick(Button(dialog, "btnSave"), Qt::LeftButton);

    ASSERT_EQ(t.host.fileDialogs.size(), 1u);
    EXPECT_EQ(t.host.fileDialogs[0].title, QStringLiteral("Save Statistics"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every line, the last included, ends in CR LF, and the text is written as Latin-1 bytes.
    EXPECT_EQ(bytes, (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    // The label is padded to a fixed width, and the figure is right-aligned after the tab.
    EXPECT_TRUE(bytes.contains("Hands Played   \t          10\r\n"));
    // "dw" reports its game name on a line of its own.
    EXPECT_TRUE(bytes.contains("\r\nDeuces Wild\r\n"));
}

TEST(frmGameStats, PrintSendsTheReport)
{
    StatsGame t("jp");
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    QTest::mouseClick(Button(dialog, "btnPrint"), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].lines, StatsReportLines(dialog.stats()));
    EXPECT_EQ(printer.jobs[0].documentName, dialog.windowTitle());
    // No host message means printing went through without reporting an error.
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(frmGameStats, OkAndEscapeClose)
{
    // Each pass builds a fresh game and dialog, so the OK pass leaves nothing behind for the
    // Escape pass.
    for (bool escape : {false, true}) {
        TestGame t;
        FakeReportPrinter printer;
        frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
        dialog.show();
        // Key and mouse events only reach the dialog once its window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << escape;
        // OK accepts and Escape rejects, and neither one prints or opens a file dialog.
        EXPECT_EQ(dialog.result(), escape ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_TRUE(t.host.fileDialogs.empty());
    }
}

TEST(frmGameStats, ShowGameStatsOpensItModallyAndPrintsOnTheCallersPrinter)
{
    StatsGame t("dw");
    FakeReportPrinter printer;
    QString shownTitle;
    bool wasModal = false;
    // Closes the dialog as soon as it is up, so the modal loop returns.
    QTimer closer;
    // The timer fires every 10 ms, but acts only on a visible statistics dialog. After accept
    // hides it, later ticks find nothing to close.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<frmGameStats*>(widget);
            if (dialog && dialog->isVisible()) {
                shownTitle = dialog->windowTitle();
                wasModal = QApplication::activeModalWidget() == dialog;
                dialog->findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
                // Accepting ends the modal loop, so ShowGameStats can return. The print click
                // comes first, so its job uses the printer passed to ShowGameStats.
                dialog->accept();
            }
        }
    });
    closer.start(10);
    // This blocks inside the dialog's modal loop until the timer closes it; the parent passed is
    // null.
    ShowGameStats(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer, nullptr);
    EXPECT_EQ(shownTitle, QStringLiteral("Game Statistics for [untitled]"));
    EXPECT_TRUE(wasModal);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The print job is named after the window title the dialog showed while it was open.
    EXPECT_EQ(printer.jobs[0].documentName, shownTitle);
}

}  // namespace
}  // namespace qn::test
