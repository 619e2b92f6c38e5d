// Any bytes go to the game-file validator and the line converter; a file the validator accepts is
// read into a started game. A read either replaces the game, which must then show the file's win
// and play the file's hands, and write a file (its win on line 15 whatever its size) that the
// validator and the converter accept again with the same win, hands and mistakes; or it fails with
// exactly one message and no change.
// Crashes, leaks and sanitizer reports end the run, and so does a broken rule (a trap).

#include "files/GameFile.h"
#include "files/GameFileHands.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileLines.h"
#include "files/GameFileRecord.h"
#include "files/GameFileScore.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

using namespace qn;

QStringList LinesOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadGameFileLines(buffer, kLongestGameFileLines);
}

bool Converts(const QStringList& lines)
{
    try {
        ParseGameFile(lines);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

// The number the PAID meter shows.
int64_t PaidMeterValue(const Table& t)
{
    int64_t value = 0;
    for (const Control& digit : t.paidDigits)
        value = value * 10 + (digit.picture - pic::DigitZero);
    return value;
}

void Require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

// A saved pay table whose name holds the mistake line's separators, so that its mistakes and its
// files are reached too (corpus/mistakes-saved-table.qn2).
void RegisterSavedTable()
{
    static const GameType saved = RegisterSavedPayTable(
        {QStringLiteral("My 9/5; Jacks, too"), GameTypeWithId(u"jb96"), PayTableFor(GameTypeWithId(u"jb85"))});
    (void)saved;
}

// A table between hands as after start-up; the input's length picks the game already played and
// whether a sound device exists, so switching and not switching are both reached.
void StartGame(test::TestGame& t, std::size_t choice)
{
    const GameType type = AllGameTypes()[choice % AllGameTypes().size()];
    t.host.waveDevices = static_cast<int>(choice / 4 % 2);
    Menus& m = t.game.menus;
    m.OptionsMenu_SelectDeck_RedDeck.checked = true;
    m.OptionsMenu_DoubleUp.checked = true;
    m.OptionsMenu_SoundEffects.checked = true;
    test::UseGame(t.game, GameTypeId(type));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    RegisterSavedTable();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Converts(LinesOf(bytes));
    if (!IsValidGameFileText(bytes))
        return 0;

    test::TestGame t;
    StartGame(t, size);
    t.state.bChange = true;
    const QStringList before = GameFileLinesOf(t.game.state, t.game.table, t.game.menus, t.game.trainer);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    if (ReadGameFrom(t.game, file)) {
        Require(!t.state.bChange && !t.table.busy);
        const GameFileRecord read = ParseGameFile(LinesOf(bytes));
        // The file's win shows, unless a switch to the file's game cleared the meter.
        const int64_t shown = PaidMeterValue(t.table);
        Require((shown == read.paidShown || shown == 0) && t.state.round.iHandsPerRound == read.handsPerRound);
        // A round that paid what the meter shows writes it, and the file gives it back.
        t.state.round.vAmtPaid = read.paidShown;
        const QStringList written = GameFileLinesOf(t.game.state, t.game.table, t.game.menus, t.game.trainer);
        // The hands line, when more than one, and the mistakes after the score lines are written
        // again as they were read.
        const qsizetype handsLines = t.state.round.iHandsPerRound > 1 ? 1 : 0;
        Require(written.size() ==
                kScoredGameFileLines + handsLines + static_cast<qsizetype>(t.game.trainer.mistakes.size()));
        Require(ParseMistakeLines(written) == t.game.trainer.mistakes);
        Require(IsValidGameFileLines(written) && Converts(written));
        const GameFileRecord again = ParseGameFile(written);
        Require(again.paidShown == read.paidShown && again.handsPerRound == read.handsPerRound);
    } else {
        Require(t.host.messages.size() == 1 && t.host.messages[0].title == QLatin1String("Open or Save Game"));
        Require(GameFileLinesOf(t.game.state, t.game.table, t.game.menus, t.game.trainer) == before &&
                t.state.bChange);
    }
    return 0;
}
