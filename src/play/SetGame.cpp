#include "play/SetGame.h"

#include "play/Round.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "play/StrategyTables.h"
#include "rules/Cards.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "table/GameLayout.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

Rect Scaled(const GameState& s, Rect r)
{
    return Rect{r.left * s.iTwipsX, r.top * s.iTwipsY, r.width * s.iTwipsX, r.height * s.iTwipsY};
}

}  // namespace

void SetGame(Game& game, const QString& gameId)
{
    const GameState& s = game.state;
    if (s.iTwipsX > 100 || s.iTwipsY > 100)
        throw GameError(err::Overflow);
    const auto type = GameTypeFromId(gameId);
    if (!type) {
        game.state.round.udtPayTable = PayTableFor(StartUpGameOrder().front());
        throw GameError(err::InvalidProcedureCall);
    }
    SetGame(game, *type);
}

void SetGame(Game& game, GameType type)
{
    GameState& s = game.state;
    Table& t = game.table;
    if (s.iTwipsX > 100 || s.iTwipsY > 100)
        throw GameError(err::Overflow);

    // The one place the game being played changes; its pays and check mark follow it.
    // Multipliers earned on one game are worth nothing on another.
    if (s.round.gamePlayed != type)
        ResetMultipliers(s.round);
    s.round.gamePlayed = type;
    s.round.udtPayTable = PayTableFor(type);
    ShowPlayedGame(game.menus, type);
    ShowMultipliersItem(game.menus, s.round);

    t.GridLabel.geometry = Scaled(s, kGridLabelBox);
    const GameLayout& layout = LayoutOf(type);
    t.LabelLeft.geometry = Scaled(s, layout.labelLeftBox);
    t.LabelRight.geometry = Scaled(s, layout.labelRightBox);

    t.imgDoubleUp.visible = false;
    t.WinHighlight.visible = false;
    t.CoinHighlight.visible = false;

    ShowPicture(t.GridLabel, layout.payTablePicture);
    t.GridLabel.visible = true;
    ShowPicture(t.LabelLeft, layout.labelLeftPicture);
    t.LabelLeft.visible = true;
    game.host.ProcessEvents();

    if (layout.labelRightPicture != 0) {
        ShowPicture(t.LabelRight, layout.labelRightPicture);
        t.LabelRight.visible = true;
    } else {
        t.LabelRight.picture = 0;
        t.LabelRight.visible = false;
    }
    game.host.ProcessEvents();

    // Coins already bet stay bet, so Cash Out must wait for the hand that pays them back.
    const bool canCashOut = s.vPoints > 0 && s.round.iCoinsBet == 0;
    ShowPicture(t.CashOut, canCashOut ? pic::CashOutNormal : pic::CashOutDisabled);
    t.CashOut.enabled = canCashOut;
    game.host.ProcessEvents();

    for (int i = 1; i <= 5; ++i) {
        ShowCardPicture(t.HandPos(i), s.iDeckBase);
        t.HandPos(i).enabled = false;
        s.round.iHand(i) = kNoCard;
        s.round.bHeld(i) = false;
        ShowPicture(t.Hold(i), pic::IndicatorUnlit);
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), 0);
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Coins"), 0);
    }
    // The last win leaves the meter with the old game, and so leaves the next save.
    s.round.vAmtPaid = 0;
    s.round.hands.clear();
    LayExtraHands(game.table, game.state);
    // The hint quotes the game's strategy tables: they are made from now on, not when first asked for.
    if (game.trainer.tables)
        game.trainer.tables->Prepare(type);
    game.host.ProcessEvents();
}

void ReportFatalGameType(Game& game)
{
    game.host.MessageBox(QStringLiteral("Fatal Error: Probably invalid Game Type"), MsgIcon::Critical,
                         MsgButtons::Ok, game.state.sAppTitle);
    game.table.closeRequested = true;
}

void ChooseGame(Game& game, GameType type)
{
    GameState& s = game.state;
    if (s.round.iGameState != kNoHandInProgress) {
        game.host.MessageBox(QStringLiteral("Please finish the current hand before changing games."),
                             MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Options"));
        return;
    }
    if (s.round.gamePlayed == type)
        return;
    // Coins bet stay bet across the change, at the price they were bet at: a game that would play
    // them with multipliers where they were bet without (or the other way) must wait for the hand.
    Round chosen = s.round;
    chosen.gamePlayed = type;
    if (s.round.iCoinsBet > 0 && MultipliersInPlay(chosen) != MultipliersInPlay(s.round)) {
        game.host.MessageBox(QStringLiteral("Please finish the current hand before changing to %1: its coins are "
                                            "priced %2 multipliers.")
                                 .arg(GameTitle(type), MultipliersInPlay(chosen) ? QStringLiteral("with")
                                                                                 : QStringLiteral("without")),
                             MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Options"));
        return;
    }
    s.bChange = true;
    try {
        SetGame(game, type);
        game.table.GameOver.visible = false;
    } catch (const GameError&) {
        ReportFatalGameType(game);
    }
}

void SwitchToReplacedTable(Game& game)
{
    const GameState& s = game.state;
    const GameType played = CurrentGameType(game.state.round);
    // A hand and the Double Up that may follow it are played on one record.
    if (!played->removed || s.round.iGameState != kNoHandInProgress || s.bDoubleUpOffer || s.bDoubleUpPlay)
        return;
    if (const std::optional<GameType> next = SavedGameNamed(SavedName(played)))
        ChooseGame(game, *next);
}

}  // namespace qn
