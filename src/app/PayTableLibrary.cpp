/*
 * Carries out the pay table editor's save, rename and delete commands on the saved game records
 * and the file that holds them. Each command checks its input in a fixed order and refuses through
 * Refuse, so the caller gets back a problem that has already been shown. Only after every check
 * and any confirmation does a command change the records. Publish then refreshes the menus and
 * rewrites the file, with the library's kept and later lines written back as they stand. Changes
 * that touch the game being played either wait for the hand to end or move play to the new record.
 */
#include "app/PayTableLibrary.h"

#include "files/SavedPayTablesFile.h"
#include "play/Round.h"
#include "play/Game.h"
#include "play/SetGame.h"
#include "table/GameMenus.h"

#include <QStandardPaths>

namespace qn {

namespace {

const QString kEditorTitle = QStringLiteral("Pay Table Editor");

// Shows the problem to the player and returns it with no table, so callers do not show it a second
// time.
LibraryChange Refuse(Game& game, const QString& problem)
{
    game.host.MessageBox(problem, MsgIcon::Information, MsgButtons::Ok, kEditorTitle);
    return {std::nullopt, problem};
}

// A hand and the Double Up that may follow it are played on one record.
bool HandInProgress(const Game& game)
{
    const GameState& s = game.state;
    // A Double Up offer or play counts as in progress even when the round itself is between hands.
    return s.round.iGameState != kNoHandInProgress || s.bDoubleUpOffer || s.bDoubleUpPlay;
}

// Whether `table` is the game being played, or a newer version of it that play moves to after
// the hand.
bool PlayedOrNext(const Game& game, GameType table)
{
    const GameType played = CurrentGameType(game.state.round);
    // A negative savedFrom marks a built-in game, which matches only itself; a saved one also
    // matches a record whose saved name compares the same under SameSavedName.
    return played == table || (played->savedFrom >= 0 && SameSavedName(SavedName(played), SavedName(table)));
}

// Writes the records to the file and the menus; a write that fails is shown (the table stays in
// the menus for this run).
void Publish(Game& game, PayTableLibrary& library)
{
    // The menus are refreshed before the write, so they show the change even when the file could
    // not be written.
    ShowPlayedGame(game.menus, CurrentGameType(game.state.round));
    QString error;
    if (!WriteSavedPayTables(library.path, library.keptLines, library.laterLines, error))
        game.host.MessageBox(QStringLiteral("The saved pay tables could not be written to %1:\n%2\n\n"
                                            "The changes last until the program ends.")
                                 .arg(library.path, error),
                             MsgIcon::Warning, MsgButtons::Ok, kEditorTitle);
}

}  // namespace

PayTableLibrary& ThePayTableLibrary()
{
    // Built once, on the first call, at the default path with no lines; every later call returns
    // the same object.
    static PayTableLibrary library{DefaultPayTableLibraryPath(), {}, {}};
    return library;
}

QString DefaultPayTableLibraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/paytables.txt");
}

void LoadPayTableLibrary(Menus& menus, Host& host, PayTableLibrary& library)
{
    SavedTablesText loaded = LoadSavedPayTables(library.path);
    library.keptLines = loaded.keptLines;
    library.laterLines = loaded.laterLines;
    // Menu items are added even when some sections did not read, so the tables that did read stay
    // playable.
    AddGameItems(menus);
    if (loaded.problems.isEmpty())
        return;
    // All the problems go in one box, one per line.
    host.MessageBox(QStringLiteral("Some saved pay tables are not played:\n\n%1\n\n"
                                   "They stay in %2 unchanged; the other tables are ready to play.")
                        .arg(loaded.problems.join(QLatin1Char('\n')), library.path),
                    MsgIcon::Warning, MsgButtons::Ok, QStringLiteral("Saved Pay Tables"));
}

LibraryChange SavePayTable(Game& game, PayTableLibrary& library, const QString& name, GameType base,
                           const HandTable& pays, std::optional<GameType> editing)
{
    // The checks run in this order: name, pays, letter-case clash, room, and only then the replace
    // question, so the player is never asked about a save that would be refused anyway.
    if (const QString problem = SavedNameProblem(name); !problem.isEmpty())
        return Refuse(game, problem);
    if (const QString problem = PayTableProblem(base, pays); !problem.isEmpty())
        return Refuse(game, problem);
    const std::optional<GameType> earlier = SavedGameNamed(name);
    // A record found for the name that is not the one being edited, and whose stored name is not
    // exactly `name`, differs only in letter case. For example, saving "jacks" when "Jacks" exists
    // is refused, while typing "Jacks" goes on to the replace question.
    if (earlier && earlier != editing && SavedName(*earlier) != name)
        return Refuse(game, QStringLiteral("A saved pay table is named \"%1\" already, and names count the same in "
                                           "any letter case. Choose another name, or type \"%1\" to replace it.")
                                .arg(SavedName(*earlier)));
    if (const QString problem = SavedTableRoomProblem(name); !problem.isEmpty())
        return Refuse(game, problem);
    // Saving over the table the editor started from replaces it without asking.
    if (earlier && earlier != editing &&
        game.host.MessageBox(QStringLiteral("A saved pay table is named \"%1\" already. Replace it?").arg(name),
                             MsgIcon::Question, MsgButtons::YesNo, kEditorTitle) != MsgAnswer::Yes)
        return {std::nullopt, QStringLiteral("Not replaced.")};
    const GameType made = RegisterSavedPayTable({name, base, pays});
    Publish(game, library);
    // Between hands play moves to the new version at once; during one, once it ends.
    SwitchToReplacedTable(game);
    return {made, {}};
}

LibraryChange RenamePayTable(Game& game, PayTableLibrary& library, GameType table, const QString& name)
{
    if (SavedName(table).isEmpty())
        return Refuse(game, QStringLiteral("Only a saved pay table can be renamed."));
    // An exactly equal name returns the table unchanged and writes nothing; a change of letter
    // case alone goes on.
    if (name == SavedName(table))
        return {table, {}};
    if (const QString problem = SavedNameProblem(name); !problem.isEmpty())
        return Refuse(game, problem);
    // Another record with the name is refused, while finding the table itself lets a
    // letter-case-only rename through.
    if (const std::optional<GameType> other = SavedGameNamed(name); other && *other != table)
        return Refuse(game, QStringLiteral("A saved pay table is named \"%1\" already.").arg(SavedName(*other)));
    const bool played = PlayedOrNext(game, table);
    // The played table may be renamed only between hands, because play is moved to the new record
    // at once below.
    if (played && HandInProgress(game))
        return Refuse(game, QStringLiteral("Please finish the current hand before renaming the game being played."));
    // The renamed table takes the old one's place among the tables kept.
    if (const QString problem = SavedTableRoomProblem(SavedName(table)); !problem.isEmpty())
        return Refuse(game, problem);
    // The old record is removed first, then a new one is registered from the same base (savedFrom)
    // and pays; play moves to the record RegisterSavedPayTable returns.
    RemoveSavedPayTable(table);
    const GameType made = RegisterSavedPayTable({name, GameType(static_cast<std::size_t>(table->savedFrom)), table->pays});
    Publish(game, library);
    if (played)
        ChooseGame(game, made);
    return {made, {}};
}

LibraryChange DeletePayTable(Game& game, PayTableLibrary& library, GameType table)
{
    if (SavedName(table).isEmpty())
        return Refuse(game, QStringLiteral("Only a saved pay table can be deleted."));
    // Unlike rename, deletion is refused for the played table, or the one play moves to, at any
    // time, hand or no hand.
    if (PlayedOrNext(game, table))
        return Refuse(game, QStringLiteral("\"%1\" is the game being played. Choose another game before deleting it.")
                                .arg(SavedName(table)));
    if (game.host.MessageBox(QStringLiteral("Delete the saved pay table \"%1\"?").arg(SavedName(table)),
                             MsgIcon::Question, MsgButtons::YesNo, kEditorTitle) != MsgAnswer::Yes)
        return {std::nullopt, QStringLiteral("Not deleted.")};
    RemoveSavedPayTable(table);
    Publish(game, library);
    // The removed table is handed back as the record the command acted on.
    return {table, {}};
}

PayTableCommands PayTableCommandsOn(Game& game, PayTableLibrary& library)
{
    // Each lambda keeps references to `game` and `library`, which must outlive the returned
    // commands.
    return {[&game, &library](const QString& name, GameType base, const HandTable& pays,
                              std::optional<GameType> editing) {
                return SavePayTable(game, library, name, base, pays, editing);
            },
            [&game, &library](GameType table, const QString& name) {
                return RenamePayTable(game, library, table, name);
            },
            [&game, &library](GameType table) { return DeletePayTable(game, library, table); }};
}

}  // namespace qn
