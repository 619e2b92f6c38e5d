// The Analyse a Hand window ranks every hold of the cards typed or picked, off the window's
// thread, with the published values; a selected hold's final hands add up to its draws; ties can
// be shown riskier first; the strategy tables' lines follow once made; Copy gives the analyser's
// own lines; and Analyse This Deal opens the deal on the table with its game and bet.

#include "play/Betting.h"
#include "play/HandCycle.h"
#include "qt/CardPicker.h"
#include "qt/frmAnalyseHand.h"
#include "rules/Cards.h"
#include "support/SteppedWork.h"
#include "support/TablePlay.h"
#include "tools/StrategyCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Column indexes of the lstHolds table: finishing place, the hold's cards, credits for the bet,
// and the value per coin.
enum Column { kPlace, kHold, kCredits, kPerCoin };

// Tables that quote one scripted line, or none while "being made".
struct ScriptedTables : StrategyTables {
    // The line LineFor hands back for every hand; it starts empty, which the window shows as
    // "making…", and a test sets it to make the table's line appear.
    std::optional<QuotedLine> line;
    std::optional<ShownStrategyTable> Table(GameType, int) override { return std::nullopt; }
    std::optional<QuotedLine> LineFor(GameType, int, const FiveCards&) override { return line; }
    TableProgress ProgressOf(GameType) override { return {}; }
    void Prepare(GameType) override {}
};

// A Jacks or Better 9/6 table with the Analyse a Hand window open on it; its analysis runs only
// when the test calls background.RunAll(), so a test can look at the window before and after the
// figures arrive.
struct AnalyserWindow : PlayTable {
    SteppedWork background;
    std::shared_ptr<ScriptedTables> tables = std::make_shared<ScriptedTables>();
    QWidget owner;
    frmAnalyseHand* window;

    // The stepped work and scripted tables are put on the trainer before ShowAnalyseHand, so the
    // window it returns starts with them.
    AnalyserWindow() : PlayTable("jb96")
    {
        game.trainer.background = &background;
        game.trainer.tables = tables;
        window = ShowAnalyseHand(game.host, game.state.round, game.trainer, &owner);
    }
    // Looks up a child widget by object name, recording a failure that names it when there is
    // none.
    template <typename T>
    T* Find(const char* name) const
    {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QTableWidget* Holds() const { return Find<QTableWidget>("lstHolds"); }
    // Sets the card text and runs all pending work, so the holds table is filled or cleared when
    // this returns.
    void Type(const QString& cards)
    {
        Find<QLineEdit>("txtCards")->setText(cards);
        background.RunAll();
    }
    QString Cell(int row, int column) const { return Holds()->item(row, column)->text(); }
    // Scans the holds table for a row whose hold text matches exactly; -1 when no row shows it.
    int RowOf(const QString& hold) const
    {
        for (int row = 0; row < Holds()->rowCount(); ++row)
            if (Cell(row, kHold) == hold)
                return row;
        return -1;
    }
};

TEST(AnalyseHandWindow, RanksTheTypedHandOffTheWindowsThreadWithThePublishedValues)
{
    AnalyserWindow t;
    EXPECT_EQ(t.Find<QComboBox>("cboGame")->currentText(), GameTitle(GameTypeWithId(u"jb96")));
    EXPECT_EQ(t.Find<QSpinBox>("spnCoins")->value(), 5);
    const struct {
        QString typed;
        QString best;
        QString spoken;
        int column;
        double value;
        QString other;
        double otherValue;
        double within;
    } cases[] = {
        {QStringLiteral("Ac Qd Td 3s 5d"), QStringLiteral("A\u2663 Q\u2666"),
         QStringLiteral("Hold Ace of Clubs, Queen of Diamonds: "), kPerCoin, 0.474314, QStringLiteral("Q\u2666 10\u2666"),
         0.469812, 5e-7},
        {QStringLiteral("J\u2663 4\u2660 4\u2665 7\u2665 T\u2666"), QStringLiteral("4\u2660 4\u2665"),
         QStringLiteral("Hold Four of Spades, Four of Hearts: "), kCredits, 4.12, QStringLiteral("J\u2663"), 2.43, 0.005},
        {QStringLiteral("AcQdTd3s5d"), QStringLiteral("A\u2663 Q\u2666"),
         QStringLiteral("Hold Ace of Clubs, Queen of Diamonds: "), kPerCoin, 0.474314, QStringLiteral("Q\u2666 10\u2666"),
         0.469812, 5e-7},
    };
    // The third case is the first typed without spaces, and the second uses suit symbols and T for
    // ten; each must give the same ranking as the first, up to ten showing as "10" in the hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        t.Find<QLineEdit>("txtCards")->setText(c.typed);
        // Setting the text only queues the analysis; the table stays empty until RunAll.
        EXPECT_EQ(t.Holds()->rowCount(), 0) << "the figures wait for the background work";
        t.background.RunAll();
        // Five cards each kept or thrown give 2^5 = 32 holds.
        ASSERT_EQ(t.Holds()->rowCount(), 32);
        EXPECT_EQ(t.Cell(0, kHold), c.best);
        EXPECT_EQ(t.Cell(0, kPlace), QStringLiteral("1"));
        // Per-coin values are checked to about six decimals, credit values to the cent, as set by
        // each case's tolerance.
        EXPECT_NEAR(t.Cell(0, c.column).toDouble(), c.value, c.within);
        const int other = t.RowOf(c.other);
        // The other hold must be listed below the best one, not missing and not first.
        ASSERT_GT(other, 0);
        EXPECT_NEAR(t.Cell(other, c.column).toDouble(), c.otherValue, c.within);
        // The picker shows the five cards, each named for a screen reader.
        const auto* picker = t.Find<CardPicker>("pickCards");
        int picked = 0;
        // Counts checked buttons over every card index, so exactly the five typed cards are picked
        // and no others.
        for (int16_t card = 0; card <= kLastCard; ++card)
            picked += picker->ButtonOf(card)->isChecked() ? 1 : 0;
        EXPECT_EQ(picked, 5);
        // The button for card index 40 is expected to carry the accessible name "Ace of Spades".
        EXPECT_EQ(picker->ButtonOf(40)->accessibleName(), QStringLiteral("Ace of Spades"));
        EXPECT_TRUE(t.Holds()->item(0, kHold)->data(Qt::AccessibleTextRole).toString().startsWith(c.spoken));
    }
}

// Each bad hand puts its reason in lblMessage and leaves the holds table empty: a repeated card,
// too few cards, and a Joker in a game without one.
TEST(AnalyseHandWindow, TellsWhatIsWrongWithTheCardsInPlace)
{
    AnalyserWindow t;
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {QStringLiteral("As As Kd Qh Jc"), QStringLiteral("A\u2660 is there twice.")},
        {QStringLiteral("As Kd Qh Jc"), QStringLiteral("A hand is five cards, not 4.")},
        {QStringLiteral("As Kd Qh Jc Jk"), QStringLiteral("There is no Joker in ") + GameTitle(GameTypeWithId(u"jb96")) + "."},
    };
    for (const auto& c : cases) {
        t.Type(c.typed);
        EXPECT_EQ(t.Find<QLabel>("lblMessage")->text(), c.message);
        EXPECT_EQ(t.Holds()->rowCount(), 0);
    }
}

TEST(AnalyseHandWindow, PickingFiveCardsAnalysesThem)
{
    AnalyserWindow t;
    const auto* picker = t.Find<CardPicker>("pickCards");
    // Six clicks are made; only the first five are taken, and the text lists them in the order
    // clicked.
    for (const char* card : {"Ac", "Qd", "Td", "3s", "5d", "Kh"})
        picker->findChild<QToolButton*>(QStringLiteral("card") + QLatin1String(card))->click();
    t.background.RunAll();
    EXPECT_EQ(t.Find<QLineEdit>("txtCards")->text(), QStringLiteral("Ac Qd Td 3s 5d")) << "a sixth card is refused";
    ASSERT_EQ(t.Holds()->rowCount(), 32);
    EXPECT_EQ(t.Cell(0, kHold), QStringLiteral("A\u2663 Q\u2666"));
}

TEST(AnalyseHandWindow, TheDeckShowsTheGamesJokersAndPicksBothOfADoubleJokerDeck)
{
    AnalyserWindow t;
    auto* picker = t.Find<CardPicker>("pickCards");
    auto* games = t.Find<QComboBox>("cboGame");
    auto* joker = picker->findChild<QToolButton*>(QStringLiteral("cardJk"));
    auto* secondJoker = picker->findChild<QToolButton*>(QStringLiteral("cardJk2"));
    ASSERT_TRUE(joker && secondJoker);
    const struct {
        const char* game;
        bool first, second;
    } cases[] = {{"Jacks or Better 9/6", false, false}, {"Joker Poker", true, false}, {"Double Joker Poker", true, true}};
    for (const auto& c : cases) {
        // Games are matched by the start of their title in the list.
        const int index = games->findText(QLatin1String(c.game), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << c.game;
        games->setCurrentIndex(index);
        EXPECT_EQ(!joker->isHidden(), c.first) << c.game;
        EXPECT_EQ(!secondJoker->isHidden(), c.second) << c.game;
    }
    // Both Jokers are spelt alike: typed, the second one written is the second Joker.
    t.Type(QStringLiteral("Jk As Jk"));
    EXPECT_TRUE(joker->isChecked() && secondJoker->isChecked());
    // Picked, the first Joker is the first one taken, whichever button it came from.
    t.Type(QString());
    secondJoker->click();
    EXPECT_TRUE(joker->isChecked() && !secondJoker->isChecked());
    for (const char* card : {"As", "Ks", "Qs"})
        picker->findChild<QToolButton*>(QStringLiteral("card") + QLatin1String(card))->click();
    // With the first Joker already taken, this second click on the same button takes the second
    // Joker.
    secondJoker->click();
    t.background.RunAll();
    EXPECT_EQ(t.Find<QLineEdit>("txtCards")->text(), QStringLiteral("Jk As Ks Qs Jk"));
    EXPECT_TRUE(joker->isChecked() && secondJoker->isChecked());
    // Keeping one Joker is one hold, whichever Joker it is: 8 ways for the other cards fewer than 32.
    ASSERT_EQ(t.Holds()->rowCount(), 24);
    QSet<QString> shown;
    for (int row = 0; row < t.Holds()->rowCount(); ++row) {
        const QString hold = t.Cell(row, 1);
        EXPECT_FALSE(shown.contains(hold)) << hold.toStdString();
        shown.insert(hold);
    }
}

// Each hold's final-hand counts must add up to every possible draw from the 47 unseen cards:
// keeping two cards leaves C(47,3) = 16,215 draws, keeping one C(47,4) = 178,365, drawing five
// C(47,5) = 1,533,939, and keeping all five exactly one.
TEST(AnalyseHandWindow, TheSelectedHoldsFinalHandsAddUpToItsDraws)
{
    AnalyserWindow t;
    t.Type(QStringLiteral("Ac Qd Td 3s 5d"));
    auto* endings = t.Find<QTableWidget>("lstEndings");
    const struct {
        QString hold;
        int64_t draws;
    } cases[] = {{QStringLiteral("A\u2663 Q\u2666"), 16215},
                 {QStringLiteral("A\u2663"), 178365},
                 {QStringLiteral("Draw all five"), 1533939},
                 {QStringLiteral("A\u2663 Q\u2666 10\u2666 3\u2660 5\u2666"), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hold.toStdString());
        const int row = t.RowOf(c.hold);
        ASSERT_GE(row, 0);
        t.Holds()->setCurrentCell(row, kHold);
        // One row for each pay row of the game, plus a last row for "Nothing".
        ASSERT_EQ(endings->rowCount(), static_cast<int>(PayRowsOf(GameTypeWithId(u"jb96")).size()) + 1);
        int64_t sum = 0;
        for (int r = 0; r < endings->rowCount(); ++r)
            sum += endings->item(r, 1)->text().remove(QLatin1Char(',')).toLongLong();
        EXPECT_EQ(sum, c.draws);
        EXPECT_EQ(endings->item(endings->rowCount() - 1, 0)->text(), QStringLiteral("Nothing"));
    }
}

TEST(AnalyseHandWindow, TiesShowTheirSharedPlaceAndTurnRoundOnTheToggle)
{
    AnalyserWindow t;
    t.Type(QStringLiteral("Jc 4s 4h 7h Td"));
    // Collects, in shown order, the holds whose place reads "2=", the mark for a shared second
    // place.
    auto tied = [&t] {
        QStringList holds;
        for (int row = 0; row < t.Holds()->rowCount(); ++row)
            if (t.Cell(row, kPlace) == QStringLiteral("2="))
                holds << t.Cell(row, kHold);
        return holds;
    };
    const QStringList lowerFirst = tied();
    ASSERT_EQ(lowerFirst.size(), 3);
    // Ticking chkHigherSdFirst reverses the order within the tie but leaves the single best hold
    // at the top.
    t.Find<QCheckBox>("chkHigherSdFirst")->setChecked(true);
    QStringList reversed = lowerFirst;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(tied(), reversed);
    EXPECT_EQ(t.Cell(0, kHold), QStringLiteral("4\u2660 4\u2665"));
}

TEST(AnalyseHandWindow, QuotesEachTablesLineOnceMadeAndCopiesTheAnalysersLines)
{
    AnalyserWindow t;
    t.Type(QStringLiteral("Ac Qd Td 3s 5d"));
    auto* standard = t.Find<QLabel>("lblTableLine1");
    EXPECT_EQ(standard->text(), QStringLiteral("making\u2026"));
    t.tables->line = QuotedLine{7, QStringLiteral("2 suited high cards"), 0b00110};
    // The trailing space changes the text, so the hand is analysed again and now picks up the
    // scripted line.
    t.Type(QStringLiteral("Ac Qd Td 3s 5d "));
    EXPECT_TRUE(standard->text().startsWith(QStringLiteral("line 7, 2 suited high cards: Q\u2666 10\u2666 \u2014 ")));
    EXPECT_TRUE(standard->text().endsWith(QStringLiteral("less than the best"))) << standard->text().toStdString();

    QTest::mouseClick(t.Find<QPushButton>("cmdCopy"), Qt::LeftButton);
    QString expected;
    QTextStream out(&expected);
    QString errors;
    QTextStream err(&errors);
    // The command-line analyser run on the same game and hand with --detail gives the text the
    // copy is compared with.
    ASSERT_EQ(RunStrategyAnalyzer(QStringList{"holds", "jb96", "Ac", "Qd", "Td", "3s", "5d", "--detail"}, out, err), 0) << errors.toStdString();
    out.flush();
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard's first line is skipped; everything after it must match the analyser's output
    // exactly.
    EXPECT_EQ(copied.section(QLatin1Char('\n'), 1), expected);
}

TEST(AnalyseHandWindow, AnalyseThisDealOpensTheDealOnTheTable)
{
    AnalyserWindow t;
    // Switches to Deuces Wild, then queues the deal, bets two coins and deals, so the window
    // should open on that game with 2 coins.
    ASSERT_TRUE(UseGame(t.game, QStringLiteral("dw")));
    t.QueueCards(QStringLiteral("2c 7s 8s 9d Kh"));
    BetOne(t.game);
    BetOne(t.game);
    DealOrDraw(t.game);
    AnalyseThisDeal(t.game.host, t.game.state.round, t.game.trainer, t.game.session, &t.owner);
    t.background.RunAll();
    EXPECT_EQ(t.Find<QLineEdit>("txtCards")->text(), QStringLiteral("2c 7s 8s 9d Kh"));
    EXPECT_EQ(t.Find<QComboBox>("cboGame")->currentText(), GameTitle(GameTypeWithId(u"dw")));
    EXPECT_EQ(t.Find<QSpinBox>("spnCoins")->value(), 2);
    ASSERT_TRUE(t.window->Shown().has_value());
    EXPECT_EQ(t.window->Shown()->coins, 2);

    // After the draw the same deal stays the one to analyse.
    t.Type(QString());
    DealOrDraw(t.game);
    AnalyseThisDeal(t.game.host, t.game.state.round, t.game.trainer, t.game.session, &t.owner);
    t.background.RunAll();
    EXPECT_EQ(t.Find<QLineEdit>("txtCards")->text(), QStringLiteral("2c 7s 8s 9d Kh"));
}

}  // namespace
}  // namespace qn::test
