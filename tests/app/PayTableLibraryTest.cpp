// Saved pay tables: a table saved in the editor plays with the return the analyser gives for its
// pays; a damaged file keeps its good tables, names the bad one by line once, and keeps its lines
// through later saves; rename and delete change the records and the file, never under a hand in
// play; the editor's figures are those of the pays last typed.

#include "app/PayTableLibrary.h"
#include "app/PayTablePreview.h"
#include "app/PrepareMainWindow.h"
#include "files/SavedPayTablesFile.h"
#include "play/CurrentGame.h"
#include "play/SetGame.h"
#include "strategy/GameReturn.h"
#include "support/SteppedWork.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "tools/StrategyCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A started game with a library in a temporary folder. The game records outlive a test, so each
// test names its tables apart.
struct Library : TestGame {
    QTemporaryDir folder;
    PayTableLibrary library{folder.filePath(QStringLiteral("paytables.txt")), {}, std::nullopt};
    Library() { PrepareMainWindow(game); host.messages.clear(); }

    QString FileText() const
    {
        QFile file(library.path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void WriteFile(const QString& text) const
    {
        QFile file(library.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

// The base game's pays with the rows, top down, given new values where `changed` says.
HandTable PaysOf(GameType base, std::initializer_list<std::pair<int, int>> changed)
{
    HandTable pays = base->pays;
    const std::vector<PayRow> rows = PayRowsOf(base);
    for (auto [row, pay] : changed)
        pays[rows.at(static_cast<std::size_t>(row)).category] = static_cast<int16_t>(pay);
    return pays;
}

QString PaysArgument(GameType base, const HandTable& pays)
{
    QStringList list;
    for (const PayRow& row : PayRowsOf(base))
        list << QString::number(pays[row.category]);
    return list.join(QLatin1Char(','));
}

bool Playable(GameType type)
{
    const std::vector<GameType> playable = PlayableGameTypes();
    return std::find(playable.begin(), playable.end(), type) != playable.end();
}

TEST(SavedPayTables, ASavedTableReturnsWhatTheAnalyserGivesForItsPays)
{
    Library t;
    const GameType base = GameTypeWithId(u"db107");
    const HandTable pays = PaysOf(base, {{1, 45}, {5, 9}, {6, 6}});  // a lower straight flush, full house, flush
    const LibraryChange saved = SavePayTable(t.game, t.library, QStringLiteral("Bonus 9/6 low SF"), base, pays, {});
    ASSERT_TRUE(saved.table) << saved.problem.toStdString();
    EXPECT_EQ(PayTableFor(*saved.table), pays);
    EXPECT_EQ(SavedGameNamed(u"Bonus 9/6 low SF"), saved.table);
    EXPECT_TRUE(GameMenuItem(t.game.menus, *saved.table).visible);

    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    ASSERT_EQ(RunStrategyAnalyzer({QStringLiteral("return"), QStringLiteral("db107"), QStringLiteral("--pays"),
                                   PaysArgument(base, pays)},
                                  out, err),
              0)
        << errors.toStdString();
    out.flush();
    // The figures the editor shows are those of the game it saved.
    const PayTableFigures played = ExactFigures(*saved.table, PayTableFor(*saved.table));
    EXPECT_TRUE(printed.startsWith(QStringLiteral("return %1\nsd %2\n").arg(played.returnRate, 0, 'f', 8).arg(played.deviation, 0, 'f', 6)))
        << printed.toStdString();

    // The file reads back as the same table.
    const SavedTablesText reread = ParseSavedPayTables(t.FileText());
    ASSERT_EQ(reread.tables.size(), 1u);
    EXPECT_EQ(reread.tables[0].name, QStringLiteral("Bonus 9/6 low SF"));
    EXPECT_EQ(reread.tables[0].base, base);
    EXPECT_EQ(reread.tables[0].pays, pays);
}

TEST(SavedPayTables, ADamagedFileKeepsItsGoodTablesAndASaveKeepsTheDamagedLines)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb96");
    const QString good = SavedPayTablesText({{QStringLiteral("Good Jacks"), base, PaysOf(base, {{4, 5}})}}, {});
    QStringList damaged = SavedPayTablesText({{QStringLiteral("Bad Jacks"), base, base->pays}}, {})
                              .split(QLatin1Char('\n'));
    const auto fullHouse = std::find_if(damaged.begin(), damaged.end(),
                                        [](const QString& line) { return line.startsWith(u"FULL HOUSE="); });
    ASSERT_NE(fullHouse, damaged.end());
    *fullHouse = QStringLiteral("FULL HOUSE=nine");
    const QString text = good + damaged.join(QLatin1Char('\n'));
    t.WriteFile(text);
    const int badLine = static_cast<int>(good.count(QLatin1Char('\n')) + (fullHouse - damaged.begin()) + 1);

    LoadPayTableLibrary(t.game, t.library);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(QStringLiteral("Bad Jacks, line %1:").arg(badLine)))
        << t.host.messages[0].text.toStdString();
    EXPECT_FALSE(t.host.messages[0].text.contains(u"Good Jacks"));
    const std::optional<GameType> kept = SavedGameNamed(u"Good Jacks");
    ASSERT_TRUE(kept);
    EXPECT_EQ(PayTableFor(*kept), PaysOf(base, {{4, 5}}));
    EXPECT_FALSE(SavedGameNamed(u"Bad Jacks"));

    ASSERT_TRUE(SavePayTable(t.game, t.library, QStringLiteral("Later Jacks"), base, base->pays, {}).table);
    const QString written = t.FileText();
    EXPECT_TRUE(written.contains(u"[Good Jacks]"));
    EXPECT_TRUE(written.contains(u"[Later Jacks]"));
    EXPECT_TRUE(written.contains(u"[Bad Jacks]\n"));
    EXPECT_TRUE(written.contains(u"\nFULL HOUSE=nine\n"));
    EXPECT_EQ(ParseSavedPayTables(written).problems.size(), 1u);
}

TEST(SavedPayTables, RenameAndDeleteChangeTheRecordsAndTheFile)
{
    Library t;
    const GameType base = GameTypeWithId(u"dw");
    const HandTable pays = PaysOf(base, {{0, 300}});
    const GameType first = *SavePayTable(t.game, t.library, QStringLiteral("Deuces A"), base, pays, {}).table;
    const GameType other = *SavePayTable(t.game, t.library, QStringLiteral("Deuces B"), base, base->pays, {}).table;

    // A name another table has is refused.
    EXPECT_FALSE(RenamePayTable(t.game, t.library, first, QStringLiteral("Deuces B")).table);
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(SavedGameNamed(u"Deuces B"), other);

    const LibraryChange renamed = RenamePayTable(t.game, t.library, first, QStringLiteral("Deuces C"));
    ASSERT_TRUE(renamed.table);
    EXPECT_FALSE(SavedGameNamed(u"Deuces A"));
    EXPECT_FALSE(Playable(first));
    EXPECT_EQ(PayTableFor(*renamed.table), pays);
    EXPECT_EQ(SavedName(*renamed.table), QStringLiteral("Deuces C"));
    EXPECT_FALSE(t.FileText().contains(u"[Deuces A]"));
    EXPECT_TRUE(t.FileText().contains(u"[Deuces C]"));

    t.host.answers = {MsgAnswer::No};
    EXPECT_FALSE(DeletePayTable(t.game, t.library, other).table);
    EXPECT_TRUE(Playable(other));
    t.host.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(DeletePayTable(t.game, t.library, other).table);
    EXPECT_FALSE(Playable(other));
    EXPECT_FALSE(GameMenuItem(t.game.menus, other).visible);
    EXPECT_FALSE(t.FileText().contains(u"[Deuces B]"));
    EXPECT_TRUE(t.FileText().contains(u"[Deuces C]"));
}

TEST(SavedPayTables, ThePlayedTableIsNeverDeletedAndFollowsItsNewRecordAfterTheHand)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb85");
    const GameType played = *SavePayTable(t.game, t.library, QStringLiteral("Played Jacks"), base, base->pays, {}).table;
    ChooseGame(t.game, played);
    ASSERT_EQ(CurrentGameType(t.game), played);
    t.host.messages.clear();

    t.host.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(DeletePayTable(t.game, t.library, played).table);
    EXPECT_TRUE(Playable(played));

    t.state.iGameState = kDrawPending;
    EXPECT_FALSE(RenamePayTable(t.game, t.library, played, QStringLiteral("Renamed Jacks")).table);
    EXPECT_TRUE(Playable(played));

    // Saved again during the hand: the hand finishes on the old record, then play moves.
    const HandTable higher = PaysOf(base, {{3, 9}});
    const GameType again = *SavePayTable(t.game, t.library, QStringLiteral("Played Jacks"), base, higher, played).table;
    SwitchToReplacedTable(t.game, t.library);
    EXPECT_EQ(t.state.udtPayTable, base->pays);
    EXPECT_EQ(CurrentGameType(t.game), played);  // not the start-up game while the hand lasts
    t.state.iGameState = kNoHandInProgress;
    SwitchToReplacedTable(t.game, t.library);
    EXPECT_EQ(CurrentGameType(t.game), again);
    EXPECT_EQ(t.state.udtPayTable, higher);

    // Renamed between hands: play moves at once.
    const GameType renamed = *RenamePayTable(t.game, t.library, again, QStringLiteral("Renamed Jacks")).table;
    EXPECT_EQ(CurrentGameType(t.game), renamed);
}

TEST(SavedPayTables, ABadNameOrATableThatPaysNothingIsRefused)
{
    const GameType base = GameTypeWithId(u"jp");
    const struct {
        QString name;
        HandTable pays;
    } cases[] = {
        {QString(), base->pays},
        {GameTitle(GameTypeWithId(u"jb96")), base->pays},
        {QString(kMaxSavedNameLength + 1, QLatin1Char('x')), base->pays},
        {QStringLiteral("Nothing pays"), HandTable{}},
        {QStringLiteral("Too much"), PaysOf(base, {{2, kLargestPay + 1}})},
    };
    for (const auto& c : cases) {
        Library t;
        const LibraryChange change = SavePayTable(t.game, t.library, c.name, base, c.pays, {});
        EXPECT_FALSE(change.table) << c.name.toStdString();
        ASSERT_EQ(t.host.messages.size(), 1u);
        EXPECT_EQ(t.host.messages[0].text, change.problem);
        EXPECT_FALSE(change.problem.isEmpty());
        EXPECT_FALSE(QFile::exists(t.library.path));
    }
}

TEST(PayTablePreview, ShowsTheFiguresOfThePaysLastTypedOnly)
{
    SteppedWork background;
    int arrivals = 0;
    std::vector<HandTable> computed;
    // Figures that tell the pays apart: the full house's pay as the return.
    const auto figures = [&computed](GameType, const HandTable& pays) {
        computed.push_back(pays);
        return PayTableFigures{pays[FullHouse] / 100.0, 1.0};
    };
    PayTablePreview preview(&background, [&arrivals] { ++arrivals; }, figures);
    const GameType base = GameTypeWithId(u"jb96");
    const HandTable first = PaysOf(base, {{3, 8}});
    const HandTable second = PaysOf(base, {{3, 7}});
    const HandTable last = PaysOf(base, {{3, 6}});

    preview.Show(base, first);
    preview.Show(base, second);  // typed while the first is computed
    preview.Show(base, last);
    EXPECT_EQ(background.Waiting(), 1u);
    background.Step();
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(preview.Figures());
    EXPECT_EQ(ReturnText(preview.Figures()), QStringLiteral("\u2026"));
    ASSERT_EQ(background.Waiting(), 1u);
    background.Step();
    EXPECT_EQ(computed, (std::vector<HandTable>{first, last}));
    ASSERT_TRUE(preview.Figures());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ReturnText(preview.Figures()), QStringLiteral("6.0000 %"));
    EXPECT_EQ(DeviationText(preview.Figures()), QStringLiteral("1.0000"));

    // A table that pays nothing is not computed; figures of a closed editor are dropped.
    preview.Show(base, HandTable{});
    EXPECT_EQ(background.Waiting(), 0u);
    EXPECT_FALSE(preview.Figures());
    {
        PayTablePreview closed(&background, [&arrivals] { ++arrivals; }, figures);
        closed.Show(base, first);
    }
    background.RunAll();
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace qn::test
