// Saved pay tables: a table saved in the editor plays with the return the analyser gives for its
// pays; a damaged file keeps its good tables, names the bad one by line once, and keeps its lines
// through later saves; rename and delete change the records and the file, never under a hand in
// play; the editor's figures are those of the pays last typed.

#include "app/PayTableLibrary.h"
#include "app/PayTablePreview.h"
#include "app/PrepareMainWindow.h"
#include "files/GameFileRecord.h"
#include "files/SavedPayTablesFile.h"
#include "files/SettingsEntries.h"
#include "play/Round.h"
#include "play/SetGame.h"
#include "stats/GameStats.h"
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
    // Declared before the library so it is constructed first: the library's path is built from
    // this folder in its member initializer, and members are constructed in declaration order.
    QTemporaryDir folder;
    PayTableLibrary library{folder.filePath(QStringLiteral("paytables.txt")), {}, {}};
    // Messages raised while preparing the window are cleared, so each test counts only the
    // messages its own calls raise.
    Library() { PrepareMainWindow(game); host.messages.clear(); }

    QString FileText() const
    {
        QFile file(library.path);
        // Gives an empty string when the file cannot be opened, as before any save, so text checks
        // fail instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void WriteFile(const QString& text) const
    {
        QFile file(library.path);
        // A failed assertion here returns only from this helper; the calling test goes on with
        // whatever the file holds.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

// The base game's pays with the rows, top down, given new values where `changed` says.
HandTable PaysOf(GameType base, std::initializer_list<std::pair<int, int>> changed)
{
    // Starts from a copy of the base pays. Row numbers follow PayRowsOf from the top; {3, 9}, for
    // example, sets the category of the fourth row to 9, and an index past the rows throws from
    // at().
    HandTable pays = base->pays;
    const std::vector<PayRow> rows = PayRowsOf(base);
    for (auto [row, pay] : changed)
        pays[rows.at(static_cast<std::size_t>(row)).category] = static_cast<int16_t>(pay);
    return pays;
}

QString PaysArgument(GameType base, const HandTable& pays)
{
    // One pay per row, in the same top-down order PaysOf counts, joined by commas for the
    // analyser's --pays argument.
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
    // The problem text is streamed only when the check fails, so a successful save never reads it.
    ASSERT_TRUE(saved.table) << saved.problem.toStdString();
    EXPECT_EQ(PayTableFor(*saved.table), pays);
    EXPECT_EQ(SavedGameNamed(u"Bonus 9/6 low SF"), saved.table);
    EXPECT_TRUE(GameMenuItem(t.game.menus, *saved.table).visible);

    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    // Runs the analyser's return command on the base game with the same pays and requires it to
    // return 0.
    ASSERT_EQ(RunStrategyAnalyzer({QStringLiteral("return"), QStringLiteral("db107"), QStringLiteral("--pays"),
                                   PaysArgument(base, pays)},
                                  out, err),
              0)
        << errors.toStdString();
    // QTextStream buffers its output, so it is flushed before printed is read.
    out.flush();
    // The figures the editor shows are those of the game it saved.
    const PayTableFigures played = ExactFigures(*saved.table, PayTableFor(*saved.table));
    // The analyser's first two lines must give the saved table's return to 8 decimals and its
    // deviation to 6, so editor and analyser agree at those precisions.
    EXPECT_TRUE(printed.startsWith(QStringLiteral("return %1\nsd %2\n").arg(played.returnRate, 0, 'f', 8).arg(played.deviation, 0, 'f', 6)))
        << printed.toStdString();

    // The file reads back as the same table.
    const SavedTablesText reread = ParseSavedPayTables(t.FileText());
    ASSERT_EQ(reread.tables.size(), 1u);
    EXPECT_EQ(reread.tables[0].name, QStringLiteral("Bonus 9/6 low SF"));
    EXPECT_EQ(reread.tables[0].base, base);
    EXPECT_EQ(reread.tables[0].pays, pays);
}

// On a first run the program's data folder may not exist yet: the first save makes it.
TEST(SavedPayTables, TheFirstSaveMakesTheDataFolder)
{
    Library t;
    // Points the library at folders that do not yet exist inside the temporary folder.
    t.library.path = t.folder.filePath(QStringLiteral("new user/Quintaro/paytables.txt"));
    const GameType base = GameTypeWithId(u"jb96");
    const LibraryChange saved =
        SavePayTable(t.game, t.library, QStringLiteral("First save 9/6"), base, PaysOf(base, {{0, 400}}), {});
    ASSERT_TRUE(saved.table) << saved.problem.toStdString();
    // The streamed front() is only evaluated when the check fails, that is when a message exists,
    // so it never reads an empty list.
    EXPECT_TRUE(t.host.messages.empty()) << t.host.messages.front().text.toStdString();
    const std::vector<SavedPayTable> written = ParseSavedPayTables(t.FileText()).tables;
    EXPECT_TRUE(std::any_of(written.begin(), written.end(),
                            [](const SavedPayTable& table) { return table.name == QStringLiteral("First save 9/6"); }));
}

TEST(SavedPayTables, ADamagedFileKeepsItsGoodTablesAndASaveKeepsTheDamagedLines)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb96");
    // One good table with its fifth row set to 5, then a second table written the same way whose
    // full house line is made unreadable.
    const QString good = SavedPayTablesText({{QStringLiteral("Good Jacks"), base, PaysOf(base, {{4, 5}})}}, {});
    QStringList damaged = SavedPayTablesText({{QStringLiteral("Bad Jacks"), base, base->pays}}, {})
                              .split(QLatin1Char('\n'));
    const auto fullHouse = std::find_if(damaged.begin(), damaged.end(),
                                        [](const QString& line) { return line.startsWith(u"FULL HOUSE="); });
    ASSERT_NE(fullHouse, damaged.end());
    *fullHouse = QStringLiteral("FULL HOUSE=nine");
    const QString text = good + damaged.join(QLatin1Char('\n'));
    t.WriteFile(text);
    // Lines are counted from 1: those ended by newlines in the good text come first, then the
    // index within the damaged lines. If the good text held 12 newlines and the full house line
    // sat at index 7, the bad line would be 12 + 7 + 1 = 20.
    const int badLine = static_cast<int>(good.count(QLatin1Char('\n')) + (fullHouse - damaged.begin()) + 1);

    LoadPayTableLibrary(t.game.menus, t.host, t.library);
    // One message for the whole load, naming only the bad table and its line; the good table loads
    // with its pays and the bad one is not a game.
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(QStringLiteral("Bad Jacks, line %1:").arg(badLine)))
        << t.host.messages[0].text.toStdString();
    EXPECT_FALSE(t.host.messages[0].text.contains(u"Good Jacks"));
    const std::optional<GameType> kept = SavedGameNamed(u"Good Jacks");
    ASSERT_TRUE(kept);
    EXPECT_EQ(PayTableFor(*kept), PaysOf(base, {{4, 5}}));
    EXPECT_FALSE(SavedGameNamed(u"Bad Jacks"));

    // Saving rewrites the file; the bad table's lines come back unchanged, so reading the result
    // still finds exactly one problem.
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

    // A successful rename yields a new game type with the same pays; the old type leaves the
    // playable list and the file holds only the new name.
    const LibraryChange renamed = RenamePayTable(t.game, t.library, first, QStringLiteral("Deuces C"));
    ASSERT_TRUE(renamed.table);
    EXPECT_FALSE(SavedGameNamed(u"Deuces A"));
    EXPECT_FALSE(Playable(first));
    EXPECT_EQ(PayTableFor(*renamed.table), pays);
    EXPECT_EQ(SavedName(*renamed.table), QStringLiteral("Deuces C"));
    EXPECT_FALSE(t.FileText().contains(u"[Deuces A]"));
    EXPECT_TRUE(t.FileText().contains(u"[Deuces C]"));

    // Delete asks first: No keeps the table playable, Yes removes it from play, the menu and the
    // file, while the renamed table stays written.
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

TEST(SavedPayTables, ThePlayedTableIsNeverDeletedAndARenameTakesPlayAlong)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb85");
    const GameType played = *SavePayTable(t.game, t.library, QStringLiteral("Played Jacks"), base, base->pays, {}).table;
    ChooseGame(t.game, played);
    ASSERT_EQ(CurrentGameType(t.game.state.round), played);
    t.host.messages.clear();

    t.host.answers = {MsgAnswer::Yes};
    // Even with Yes answered, the table being played is not deleted.
    EXPECT_FALSE(DeletePayTable(t.game, t.library, played).table);
    EXPECT_TRUE(Playable(played));

    t.state.round.iGameState = kDrawPending;
    // With a draw pending, a rename is refused and the table stays playable.
    EXPECT_FALSE(RenamePayTable(t.game, t.library, played, QStringLiteral("Renamed Jacks")).table);
    EXPECT_TRUE(Playable(played));

    // Renamed between hands: play moves at once.
    t.state.round.iGameState = kNoHandInProgress;
    const GameType renamed = *RenamePayTable(t.game, t.library, played, QStringLiteral("Renamed Jacks")).table;
    EXPECT_EQ(CurrentGameType(t.game.state.round), renamed);
    EXPECT_EQ(CheckedGameType(t.game.menus, AllGameTypes()), renamed);
}

// Everything that reads the game being played, at one moment.
void ExpectAllPlay(Library& t, GameType expected)
{
    EXPECT_EQ(CurrentGameType(t.game.state.round), expected);
    EXPECT_EQ(t.state.round.udtPayTable, expected->pays);
    EXPECT_EQ(CheckedGameType(t.game.menus, AllGameTypes()), expected);
    EXPECT_TRUE(GameMenuItem(t.game.menus, expected).visible);
    EXPECT_EQ(TakeGameStats(t.state, t.table, t.game.trainer).gameType, expected);
    EXPECT_EQ(GameFileLinesOf(t.game.state, t.game.table, t.game.menus, t.game.trainer).at(0),
              QStringLiteral("GamePlay=") + GameFileName(expected));
}

TEST(SavedPayTables, SavedTwiceDuringAHandTheHandEndsOnItsVersionAndTheNextPlaysTheNewest)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb85");
    const GameType dealt = *SavePayTable(t.game, t.library, QStringLiteral("Twice Jacks"), base, base->pays, {}).table;
    ChooseGame(t.game, dealt);
    t.state.round.iGameState = kDrawPending;

    // Each later save under the same name passes the previous version as its last argument: the
    // dealt table, then the second.
    const GameType second =
        *SavePayTable(t.game, t.library, QStringLiteral("Twice Jacks"), base, PaysOf(base, {{3, 9}}), dealt).table;
    SwitchToReplacedTable(t.game);
    const GameType newest =
        *SavePayTable(t.game, t.library, QStringLiteral("Twice Jacks"), base, PaysOf(base, {{3, 10}}), second).table;
    SwitchToReplacedTable(t.game);
    // While the draw is pending, switching leaves the hand on the table it was dealt with.
    ExpectAllPlay(t, dealt);
    // Neither the hand's table nor its newer versions can be deleted under it.
    t.host.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(DeletePayTable(t.game, t.library, newest).table);
    EXPECT_TRUE(Playable(newest));

    t.state.round.iGameState = kNoHandInProgress;
    // Once no hand is in progress the switch goes to the newest save, and both older versions
    // leave the menu.
    SwitchToReplacedTable(t.game);
    ExpectAllPlay(t, newest);
    EXPECT_FALSE(GameMenuItem(t.game.menus, dealt).visible);
    EXPECT_FALSE(GameMenuItem(t.game.menus, second).visible);
}

TEST(SavedPayTables, NamesThatDifferOnlyInLetterCaseAreOneName)
{
    Library t;
    const GameType base = GameTypeWithId(u"jb96");
    const GameType low = *SavePayTable(t.game, t.library, QStringLiteral("case low"), base, PaysOf(base, {{3, 8}}), {}).table;
    t.host.messages.clear();
    const LibraryChange clash =
        SavePayTable(t.game, t.library, QStringLiteral("CASE LOW"), base, PaysOf(base, {{3, 7}}), {});
    // The clash is refused before writing: one message quoting the existing name, and nothing
    // under the new spelling in the file.
    EXPECT_FALSE(clash.table);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(u"\"case low\""));
    EXPECT_FALSE(t.FileText().contains(u"[CASE LOW]"));
    // Renaming a table to another letter case of its own name is allowed.
    ASSERT_TRUE(RenamePayTable(t.game, t.library, low, QStringLiteral("Case Low")).table);

    // Every look-up finds the one table, whatever letter case it is asked in.
    const GameType table = *SavedGameNamed(u"case low");
    EXPECT_EQ(SavedGameNamed(u"CASE LOW"), table);
    // The TABLE: id and the PayTable: file name reach the same game in any letter case.
    EXPECT_EQ(GameTypeFromId(u"TABLE:case LOW"), table);
    EXPECT_EQ(GameTypeOfFileName(u"PayTable:CASE low"), table);
    ChooseGame(t.game, table);
    // Settings are saved, copied into a fresh game and prepared, which must come back on the same
    // table.
    SaveGetRegEntries(t.game.host, t.game.menus, t.game.state, t.game.table, kSaveSettings);
    TestGame restarted;
    restarted.host.settings = t.host.settings;
    PrepareMainWindow(restarted.game);
    EXPECT_EQ(CurrentGameType(restarted.game.state.round), table);
}

TEST(SavedPayTables, AFileHoldingANameInTwoLetterCasesPlaysTheFirstAndKeepsTheOther)
{
    Library t;
    const GameType base = GameTypeWithId(u"dw");
    const HandTable first = PaysOf(base, {{0, 300}});
    const HandTable later = PaysOf(base, {{0, 900}});
    // Two tables whose names differ only in letter case, the first paying 300 on the top row and
    // the later 900.
    t.WriteFile(SavedPayTablesText({{QStringLiteral("dup low"), base, first}, {QStringLiteral("DUP LOW"), base, later}}, {}));

    LoadPayTableLibrary(t.game.menus, t.host, t.library);
    ASSERT_EQ(t.host.messages.size(), 1u);
    // Loading reports one message naming the later spelling; the first spelling is the one played,
    // with its pays.
    EXPECT_TRUE(t.host.messages[0].text.contains(u"DUP LOW, line")) << t.host.messages[0].text.toStdString();
    const std::optional<GameType> played = SavedGameNamed(u"DUP LOW");
    ASSERT_TRUE(played);
    EXPECT_EQ(SavedName(*played), QStringLiteral("dup low"));
    EXPECT_EQ(PayTableFor(*played), first);

    // Written again, the later table stays, after the first, with its pays.
    ASSERT_TRUE(SavePayTable(t.game, t.library, QStringLiteral("dup other"), base, base->pays, {}).table);
    const QString written = t.FileText();
    EXPECT_LT(written.indexOf(u"[dup low]"), written.indexOf(u"[DUP LOW]"));
    // The later table is written back in full, name, game and pays.
    EXPECT_TRUE(written.contains(u"[DUP LOW]\nGame=dw\nROYAL FLUSH=900\n")) << written.toStdString();
    const SavedTablesText reread = ParseSavedPayTables(written);
    EXPECT_EQ(reread.problems.size(), 1u);
    ASSERT_EQ(reread.laterLines.size(), PayRowsOf(base).size() + 2);  // the name, the game, each pay
    EXPECT_EQ(reread.laterLines.front(), QStringLiteral("[DUP LOW]"));
}

TEST(SavedPayTables, TablesBeyondTheLimitStayInTheFileAndNothingFails)
{
    Library t;
    // Saved tables left by earlier tests are removed first, so the limit is counted from none.
    for (GameType type : PlayableGameTypes())
        if (type->savedFrom >= 0)
            RemoveSavedPayTable(type);
    const GameType base = GameTypeWithId(u"jb96");
    std::vector<SavedPayTable> tables;
    for (int i = 1; i <= kMaxSavedPayTables + 2; ++i)
        tables.push_back({QStringLiteral("Limit %1").arg(i), base, PaysOf(base, {{3, 1 + i % 9}})});
    t.WriteFile(SavedPayTablesText(tables, {}));

    // Loading past the limit raises one message giving the limit and naming the first table beyond
    // it; tables up to the limit are games, the rest are not.
    EXPECT_NO_THROW(LoadPayTableLibrary(t.game.menus, t.host, t.library));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(QStringLiteral("at most %1 saved pay tables").arg(kMaxSavedPayTables)));
    EXPECT_TRUE(t.host.messages[0].text.contains(QStringLiteral("\"Limit %1\"").arg(kMaxSavedPayTables + 1)));
    EXPECT_TRUE(SavedGameNamed(QStringLiteral("Limit %1").arg(kMaxSavedPayTables)));
    EXPECT_FALSE(SavedGameNamed(QStringLiteral("Limit %1").arg(kMaxSavedPayTables + 1)));

    // One more is refused in words; the file keeps every table.
    t.host.messages.clear();
    // With the limit already reached, a further save is refused, the reason both shown and
    // returned.
    const LibraryChange more = SavePayTable(t.game, t.library, QStringLiteral("Limit more"), base, base->pays, {});
    EXPECT_FALSE(more.table);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(more.problem.contains(QStringLiteral("at most %1").arg(kMaxSavedPayTables)));
    t.host.answers = {MsgAnswer::Yes};
    // Deleting one rewrites the file, which still holds every table but the deleted one, the limit
    // plus one, the last with its own pays.
    ASSERT_TRUE(DeletePayTable(t.game, t.library, *SavedGameNamed(u"Limit 1")).table);
    const QString written = t.FileText();
    const SavedTablesText reread = ParseSavedPayTables(written);
    ASSERT_EQ(reread.tables.size(), static_cast<std::size_t>(kMaxSavedPayTables + 1));
    EXPECT_EQ(reread.tables.back().name, QStringLiteral("Limit %1").arg(kMaxSavedPayTables + 2));
    EXPECT_EQ(reread.tables.back().pays, tables.back().pays);

    // Stored as the game played, a table not kept gives way to the default game; start-up goes on.
    TestGame restarted;
    // The stored game names a table that was not loaded; start-up must not close and falls back to
    // the game with id jb85.
    restarted.host.settings.Set(QStringLiteral("Options"), QStringLiteral("Game"),
                                QStringLiteral("table:Limit %1").arg(kMaxSavedPayTables + 2));
    restarted.host.settings.Set("Options", "JacksOrBetter", "False");
    PrepareMainWindow(restarted.game);
    EXPECT_FALSE(restarted.table.closeRequested);
    EXPECT_EQ(CurrentGameType(restarted.game.state.round), GameTypeWithId(u"jb85"));

    // Removes the saved tables again so later tests start without them.
    for (GameType type : PlayableGameTypes())
        if (type->savedFrom >= 0)
            RemoveSavedPayTable(type);
}

TEST(SavedPayTables, ABadNameOrATableThatPaysNothingIsRefused)
{
    const GameType base = GameTypeWithId(u"jp");
    // Each case, in a fresh library: an empty name, the title of a built-in game, a name one
    // character too long, a table paying nothing, and a pay one above kLargestPay.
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
        // The one message shown is the problem returned, and the file is never created.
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
    // Only one job waits at a time: the first pays are computed, but their result is dropped
    // because newer pays were typed, and the last pays are queued in their place; the middle pays
    // are never computed.
    EXPECT_EQ(background.Waiting(), 1u);
    background.Step();
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(preview.Figures());
    // With no figures yet the return reads as an ellipsis.
    EXPECT_EQ(ReturnText(preview.Figures()), QStringLiteral("\u2026"));
    ASSERT_EQ(background.Waiting(), 1u);
    background.Step();
    EXPECT_EQ(computed, (std::vector<HandTable>{first, last}));
    ASSERT_TRUE(preview.Figures());
    EXPECT_EQ(arrivals, 1);
    // The return is a fraction shown as a percentage: a full house pay of 6 gives 0.06 and reads
    // 6.0000 %.
    EXPECT_EQ(ReturnText(preview.Figures()), QStringLiteral("6.0000 %"));
    EXPECT_EQ(DeviationText(preview.Figures()), QStringLiteral("1.0000"));

    // A table that pays nothing is not computed; figures of a closed editor are dropped.
    preview.Show(base, HandTable{});
    // A table paying nothing queues no job and clears the figures shown.
    EXPECT_EQ(background.Waiting(), 0u);
    EXPECT_FALSE(preview.Figures());
    {
        // This preview is destroyed with its job still waiting; running the queue afterwards must
        // not call its arrival callback.
        PayTablePreview closed(&background, [&arrivals] { ++arrivals; }, figures);
        closed.Show(base, first);
    }
    background.RunAll();
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace qn::test
