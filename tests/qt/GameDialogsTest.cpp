// Choose Game lists every playable game by family with "…" until its figures arrive and plays the
// game picked from the keyboard; the Pay Table Editor shows a spin box a row of the game it starts
// from, refuses a table that pays nothing and saves one that plays.

#include "app/PayTableLibrary.h"
#include "app/PrepareMainWindow.h"
#include "files/SavedPayTablesFile.h"
#include "play/Round.h"
#include "qt/frmChooseGame.h"
#include "qt/frmPayTableEditor.h"
#include "support/SteppedWork.h"
#include "support/TestGame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A started game whose figures come from a stand-in analyser, one step at a time.
struct DialogGame : TestGame {
    // Holds every analysis until RunAll, so a test sees the "…" placeholders first.
    SteppedWork background;
    DialogGame()
    {
        PrepareMainWindow(game);
        game.trainer.background = &background;
        // The analyser gives each game its own return and deviation from its index and the coins
        // bet; a game at index 3 with 5 coins gets 0.9 + 0.003 + 0.0005 = 0.9035, shown as
        // "90.3500 %".
        game.trainer.analyser = [](GameType type, int coins) {
            PerfectPlay play;
            play.returnRate = 0.9 + 0.001 * static_cast<double>(type.index()) + 0.0001 * coins;
            play.deviation = 4.0 + static_cast<double>(type.index());
            return play;
        };
    }
};

// Checks the Choose Game list before and after its figures arrive, then picks a game from the
// keyboard.
TEST(ChooseGameDialog, ListsEveryGameByFamilyAndPlaysThePickFromTheKeyboard)
{
    DialogGame t;
    frmChooseGame dialog(t.game.state.round, t.game.trainer);
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstGames"));
    ASSERT_NE(list, nullptr);
    const std::vector<GameType> playable = PlayableGameTypes();
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(playable.size()));
    const auto groups = MenuGroups();
    // Groups must appear in MenuGroups order; each row's group index may not fall below the
    // previous one.
    int lastGroup = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        const auto group = std::find(groups.begin(), groups.end(), item->text(0).toStdString());
        ASSERT_NE(group, groups.end()) << row;
        EXPECT_GE(group - groups.begin(), lastGroup) << row;
        lastGroup = static_cast<int>(group - groups.begin());
        EXPECT_EQ(item->text(3), QStringLiteral("\u2026"));
        EXPECT_EQ(item->text(4), QStringLiteral("\u2026"));
    }
    // Until something is picked, the dialog's choice is the game being played.
    EXPECT_EQ(dialog.Picked(), CurrentGameType(t.game.state.round));

    t.background.RunAll();
    const GameType dw = GameTypeWithId(u"dw");
    QTreeWidgetItem* deuces = nullptr;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(1) == GameTitle(dw))
            deuces = list->topLevelItem(row);
    ASSERT_NE(deuces, nullptr);
    QStringList pays;
    for (const PayRow& row : PayRowsOf(dw))
        pays << QString::number(dw->pays[row.category]);
    EXPECT_EQ(deuces->text(2), pays.join(QLatin1Char('-')));
    EXPECT_EQ(deuces->text(3), QString::number(100 * t.game.trainer.analyser(dw, 5).returnRate, 'f', 4) + " %");
    EXPECT_EQ(deuces->text(4), QString::number(t.game.trainer.analyser(dw, 5).deviation, 'f', 4));

    dialog.show();
    list->setCurrentItem(deuces);
    // Return on the current row accepts the dialog with that game.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Picked(), dw);
}

TEST(PayTableEditorDialog, RefusesATableThatPaysNothingAndSavesOneThatPlays)
{
    DialogGame t;
    // The pay-table library is kept in a temporary folder, so saving writes nothing outside it.
    QTemporaryDir folder;
    PayTableLibrary library{folder.filePath(QStringLiteral("paytables.txt")), {}, {}};
    frmPayTableEditor dialog(t.game.host, t.game.state.round, t.game.trainer, PayTableCommandsOn(t.game, library));
    const GameType start = CurrentGameType(t.game.state.round);
    EXPECT_EQ(dialog.StartedFrom(), start);
    const std::vector<PayRow> rows = PayRowsOf(start);
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), static_cast<qsizetype>(rows.size()));
    // The editor starts with one spin box for each pay row, holding the starting game's pays, and
    // no return figure yet.
    EXPECT_EQ(dialog.TypedPays(), start->pays);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblTypedReturn"))->text(), QStringLiteral("\u2026"));

    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"));
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("lblProblem"));
    dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Dialog Jacks"));
    EXPECT_TRUE(save->isEnabled());
    // A table that pays nothing shows a problem and turns Save off.
    for (QSpinBox* box : boxes)
        box->setValue(0);
    EXPECT_FALSE(problem->text().isEmpty());
    EXPECT_FALSE(save->isEnabled());
    // Paying the largest pay on the first row and 2 on the last row is enough to make the table
    // playable again.
    boxes.front()->setValue(kLargestPay);
    dialog.PayBox(rows.size() - 1)->setValue(2);
    EXPECT_TRUE(problem->text().isEmpty());
    ASSERT_TRUE(save->isEnabled());

    QTest::mouseClick(save, Qt::LeftButton);
    const std::optional<GameType> saved = SavedGameNamed(u"Dialog Jacks");
    ASSERT_TRUE(saved);
    // After saving, the editor works from the saved game and its Delete button turns on.
    EXPECT_EQ(dialog.StartedFrom(), *saved);
    EXPECT_EQ(PayTableFor(*saved)[rows.front().category], kLargestPay);
    EXPECT_EQ(PayTableFor(*saved)[rows.back().category], 2);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdDelete"))->isEnabled());
}

}  // namespace
}  // namespace qn::test
