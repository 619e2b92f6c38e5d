#include "files/GameFile.h"

#include "files/GameFileHands.h"
#include "files/GameFileLines.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileRecord.h"
#include "files/GameFileScore.h"
#include "play/BusyPointer.h"
#include "play/Dealing.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "play/RoundOptions.h"
#include "play/SessionRecording.h"
#include "play/SetGame.h"
#include "rules/Cards.h"
#include "rules/GameError.h"
#include "table/MenuStates.h"
#include "table/TableLayout.h"

#include <QFile>
#include <QSaveFile>

namespace qn {
namespace {

const QString kErrorTitle = QStringLiteral("Open or Save Game");

// Replaces the game with the record. The file's game is installed first, whatever the table was
// doing, so a hand saved on one game goes on on that game, and the switch does not clear the
// meters and holds the file sets after it.
void ApplyGameFile(Game& game, const GameFileRecord& r)
{
    GameState& s = game.state;
    Table& t = game.table;
    Menus& m = game.menus;

    if (r.gameType && *r.gameType != s.round.gamePlayed)
        SetGame(game, *r.gameType);

    s.vAmtPlayed = r.amtPlayed;
    s.vAmtAdded = r.amtAdded;
    s.round.iGameState = r.gameState;
    const int dealNormal = r.showsDeal ? pic::DealNormal : pic::DrawNormal;
    const int dealDisabled = r.showsDeal ? pic::DealDisabled : pic::DrawDisabled;
    ShowButton(t.Deal, r.dealEnabled ? dealNormal : dealDisabled, r.dealEnabled);
    game.host.ProcessEvents();
    s.round.iCoinsBet = r.coinsBet;
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Coins"), r.coinsBet);
    ShowButton(t.Bet1, r.bet1Enabled ? pic::Bet1Normal : pic::Bet1Disabled, r.bet1Enabled);
    game.host.ProcessEvents();
    // What PAID shows is what the next save writes again.
    s.round.vAmtPaid = r.paidShown;
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), r.paidShown);
    ShowButton(t.MaxBet, r.maxBetEnabled ? pic::MaxBetNormal : pic::MaxBetDisabled, r.maxBetEnabled);
    game.host.ProcessEvents();
    for (int i = 1; i <= 5; ++i) {
        t.Hold(i).enabled = r.handEnabled;
        t.HandPos(i).enabled = r.handEnabled;
    }
    s.vHandsPlayed = r.handsPlayed;
    s.vHandsWon = r.handsWon;
    s.vAmtWon = r.amtWon;
    for (int i = 1; i <= 5; ++i) {
        s.round.bHeld(i) = r.held(i);
        ShowPicture(t.Hold(i), r.held(i) ? pic::IndicatorHeld : pic::IndicatorUnlit);
        game.host.ProcessEvents();
    }
    if (r.handCounts)
        s.udtHandCount = *r.handCounts;
    game.trainer.score = r.score;
    game.trainer.mistakes = r.mistakes;
    game.table.statusText.clear();
    StartNewSession(game.session, game.trainer);

    // The coins on the table were paid for the file's hands a round; Double Up is offered at one.
    s.round.iHandsPerRound = r.handsPerRound;
    // A file saved with multipliers plays on with them, each line carrying what it carried; its
    // coins were paid at their price. Without the line the player's check stays as it is, unless
    // coins are on the table: they were paid at the plain price, so that round plays without.
    if (r.lineMultipliers) {
        s.round.bMultipliers = true;
        s.round.lineMultipliers = *r.lineMultipliers;
    } else {
        if (r.coinsBet > 0)
            s.round.bMultipliers = false;
        ResetMultipliers(s.round);
    }
    ShowRoundOptionChecks(m, s);

    // The file's game has no Double Up under way, whatever the table showed before.
    s.bDoubleUpOffer = false;
    s.bDoubleUpPlay = false;
    t.imgDoubleUp.visible = false;
    EnableDoubleUpMenus(m, true);
    m.OptionsMenu_DoubleUp.checked = r.doubleUp;
    s.bDoubleUp = r.doubleUp;

    s.iDeckBase = r.blueDeck ? kBlueDeck : kRedDeck;
    m.OptionsMenu_SelectDeck_BlueDeck.checked = r.blueDeck;
    m.OptionsMenu_SelectDeck_RedDeck.checked = !r.blueDeck;

    if (game.host.WaveOutDeviceCount() == 0) {
        s.bSoundEffects = false;
    } else {
        m.OptionsMenu_SoundEffects.checked = r.soundEffects;
        s.bSoundEffects = r.soundEffects;
    }

    s.iDefaultPoints = r.defaultPoints;
    s.vPoints = r.credits;
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), r.credits);

    // A file of no known game keeps the table's game; a Joker from a Joker Poker file is then no
    // card of that game, and a card it deals takes its place.
    if (r.hand) {
        s.round.iHand = *r.hand;
        ReplaceCardsNotInGame(game, s.round.iHand);
    }
    for (int i = 1; i <= 5; ++i) {
        if (r.hand) {
            ShowCardAt(game, i, s.round.iHand(i));
        } else {
            s.round.iHand(i) = kNoCard;
            ShowCardPicture(t.HandPos(i), s.iDeckBase);
        }
    }
    // The other hands of a round are drawn only at the draw: before it they show the holds.
    s.round.hands.clear();
    LayExtraHands(game.table, game.state);
    if (s.round.iGameState == kDrawPending)
        ShowHoldsInExtraHands(game.table, game.state);
    game.host.ProcessEvents();

    t.GameOver.visible = false;
    t.WinHighlight.visible = false;
    t.CoinHighlight.visible = false;
    s.bChange = false;
}

bool WriteGameFile(Game& game, const QString& path)
{
    QByteArray content;
    for (const QString& line : GameFileLinesOf(game.state, game.table, game.menus, game.trainer))
        content += line.toLatin1() + "\r\n";
    // QSaveFile replaces the old file only once the whole new one is written. The explicit flush
    // matters: Qt 6.4's commit() overlooks a write that fails while it flushes its buffer, and
    // would put a cut-short file in place of the old one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() &&
        file.commit()) {
        game.state.bChange = false;
        return true;
    }
    const int number = ErrorNumberForFileError(file.error());
    ReportError(game.host, GameError(number == 0 ? err::PathFileAccessError : number), kErrorTitle);
    // Nothing was saved, so the game still differs from its file and the caller's save is off.
    game.state.bChange = true;
    game.state.iDlgError = err::Cancelled;
    return false;
}

bool ReadGameFilePath(Game& game, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int number = game.host.FileExists(path) ? ErrorNumberForFileError(file.error()) : err::FileNotFound;
        ReportError(game.host, GameError(number), kErrorTitle);
        return false;
    }
    return ReadGameFrom(game, file);
}

}  // namespace

bool ReadGameFrom(Game& game, QIODevice& content)
{
    const BusyPointer busy(game.table);
    try {
        const QStringList lines = ReadGameFileLines(content, kLongestGameFileLines);
        ApplyGameFile(game, ParseGameFile(lines));
        return true;
    } catch (const GameError& e) {
        ReportError(game.host, e, kErrorTitle);
        return false;
    }
}

bool OpenOrSaveFile(Game& game, const QString& path, int16_t mode)
{
    const BusyPointer busy(game.table);
    switch (mode) {
    case kReadGameFile: return ReadGameFilePath(game, path);
    case kWriteGameFile: return WriteGameFile(game, path);
    default:
        game.host.MessageBox(QStringLiteral("Invalid parameter."), MsgIcon::Critical, MsgButtons::Ok,
                             QStringLiteral("OpenOrSaveFile"));
        return false;
    }
}

}  // namespace qn
