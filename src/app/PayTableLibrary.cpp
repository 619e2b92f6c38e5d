#include "app/PayTableLibrary.h"

#include "files/SavedPayTablesFile.h"
#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/SetGame.h"
#include "table/GameMenus.h"

#include <QStandardPaths>

namespace qn {

namespace {

const QString kEditorTitle = QStringLiteral("Pay Table Editor");

LibraryChange Refuse(Game& game, const QString& problem)
{
    game.host.MessageBox(problem, MsgIcon::Information, MsgButtons::Ok, kEditorTitle);
    return {std::nullopt, problem};
}

bool HandInProgress(const Game& game)
{
    return game.state.iGameState != kNoHandInProgress;
}

// Writes the records to the file and the menus; a write that fails is shown (the table stays in
// the menus for this run).
void Publish(Game& game, PayTableLibrary& library)
{
    SyncGameItems(game.menus);
    QString error;
    if (!WriteSavedPayTables(library.path, library.keptLines, error))
        game.host.MessageBox(QStringLiteral("The saved pay tables could not be written to %1:\n%2\n\n"
                                            "The changes last until the program ends.")
                                 .arg(library.path, error),
                             MsgIcon::Warning, MsgButtons::Ok, kEditorTitle);
}

// Play follows a replaced game to its new record (asked before the replacing, which takes the old
// record's check mark away).
void FollowReplacedGame(Game& game, PayTableLibrary& library, bool wasPlayed, GameType made)
{
    if (!wasPlayed)
        return;
    library.switchAfterHand = made;
    SwitchToReplacedTable(game, library);
}

}  // namespace

PayTableLibrary& ThePayTableLibrary()
{
    static PayTableLibrary library{DefaultPayTableLibraryPath(), {}, std::nullopt};
    return library;
}

QString DefaultPayTableLibraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/paytables.txt");
}

void LoadPayTableLibrary(Game& game, PayTableLibrary& library)
{
    SavedTablesText loaded = LoadSavedPayTables(library.path);
    library.keptLines = loaded.keptLines;
    SyncGameItems(game.menus);
    if (loaded.problems.isEmpty())
        return;
    game.host.MessageBox(QStringLiteral("Some saved pay tables could not be read:\n\n%1\n\n"
                                        "The damaged tables stay in %2 unchanged; the other tables are ready to play.")
                             .arg(loaded.problems.join(QLatin1Char('\n')), library.path),
                         MsgIcon::Warning, MsgButtons::Ok, QStringLiteral("Saved Pay Tables"));
}

LibraryChange SavePayTable(Game& game, PayTableLibrary& library, const QString& name, GameType base,
                           const HandTable& pays, std::optional<GameType> editing)
{
    if (const QString problem = SavedNameProblem(name); !problem.isEmpty())
        return Refuse(game, problem);
    if (const QString problem = PayTableProblem(base, pays); !problem.isEmpty())
        return Refuse(game, problem);
    const std::optional<GameType> earlier = SavedGameNamed(name);
    if (earlier && earlier != editing &&
        game.host.MessageBox(QStringLiteral("A saved pay table is named \"%1\" already. Replace it?").arg(name),
                             MsgIcon::Question, MsgButtons::YesNo, kEditorTitle) != MsgAnswer::Yes)
        return {std::nullopt, QStringLiteral("Not replaced.")};
    const bool wasPlayed = earlier && CurrentGameType(game) == *earlier;
    const GameType made = RegisterSavedPayTable({name, base, pays});
    Publish(game, library);
    FollowReplacedGame(game, library, wasPlayed, made);
    return {made, {}};
}

LibraryChange RenamePayTable(Game& game, PayTableLibrary& library, GameType table, const QString& name)
{
    if (SavedName(table).isEmpty())
        return Refuse(game, QStringLiteral("Only a saved pay table can be renamed."));
    if (name == SavedName(table))
        return {table, {}};
    if (const QString problem = SavedNameProblem(name); !problem.isEmpty())
        return Refuse(game, problem);
    if (SavedGameNamed(name))
        return Refuse(game, QStringLiteral("A saved pay table is named \"%1\" already.").arg(name));
    const bool played = CurrentGameType(game) == table;
    if (played && HandInProgress(game))
        return Refuse(game, QStringLiteral("Please finish the current hand before renaming the game being played."));
    const GameType made = RegisterSavedPayTable({name, GameType(static_cast<std::size_t>(table->savedFrom)), table->pays});
    RemoveSavedPayTable(table);
    Publish(game, library);
    FollowReplacedGame(game, library, played, made);
    return {made, {}};
}

LibraryChange DeletePayTable(Game& game, PayTableLibrary& library, GameType table)
{
    if (SavedName(table).isEmpty())
        return Refuse(game, QStringLiteral("Only a saved pay table can be deleted."));
    if (CurrentGameType(game) == table)
        return Refuse(game, QStringLiteral("\"%1\" is the game being played. Choose another game before deleting it.")
                                .arg(SavedName(table)));
    if (game.host.MessageBox(QStringLiteral("Delete the saved pay table \"%1\"?").arg(SavedName(table)),
                             MsgIcon::Question, MsgButtons::YesNo, kEditorTitle) != MsgAnswer::Yes)
        return {std::nullopt, QStringLiteral("Not deleted.")};
    RemoveSavedPayTable(table);
    Publish(game, library);
    return {table, {}};
}

void SwitchToReplacedTable(Game& game, PayTableLibrary& library)
{
    if (!library.switchAfterHand || HandInProgress(game))
        return;
    const GameType next = *library.switchAfterHand;
    library.switchAfterHand.reset();
    ChooseGame(game, next);
}

}  // namespace qn
