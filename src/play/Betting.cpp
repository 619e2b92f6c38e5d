/*
 * Places coins before a hand and gives the picture buttons their pressed and released faces.
 * BetOne and PlayMax change iCoinsBet and vPoints in the game state. They show the new bet through
 * ShowBet, lock Cash Out and then hand control to DealOrDraw. Each screen change runs inside
 * RunStep under the command's title. ShowButtonPress chooses its pictures from FacesOf by the
 * round's iGameState.
 */
#include "play/Betting.h"

#include "play/Round.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "rules/GameVariants.h"
#include "table/GameLayout.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <optional>

namespace qn {
namespace {

// The new bet on the meters, with the coin column it will be paid from lit in the pay table.
void ShowBet(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    // Coins shows the new bet, and Paid and the win highlight are cleared because the earlier win
    // no longer applies.
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Coins"), s.round.iCoinsBet);
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), 0);
    t.WinHighlight.visible = false;
    const GameType type = CurrentGameType(game.state.round);
    t.CoinHighlight.geometry = CoinColumnBox(type, s.round.iCoinsBet);
    // The picture number is the layout's coinColumnBase plus the coins bet, so three coins show
    // base + 3.
    ShowPicture(t.CoinHighlight, LayoutOf(type).coinColumnBase + s.round.iCoinsBet);
    t.CoinHighlight.visible = true;
    game.host.ProcessEvents();
}

// Cash Out waits until the hand that the coins are bet on has ended.
void LockCashOut(Game& game)
{
    ShowButton(game.table.CashOut, pic::CashOutDisabled, false);
    game.host.ProcessEvents();
}

struct ButtonFaces {
    int pressed;
    int released;
};

// The Deal button shows Deal when no hand is in progress and Draw while a draw is pending. In any
// other state, and for any other control, there is no face and a press changes no picture.
std::optional<ButtonFaces> FacesOf(TableControl button, int16_t gameState)
{
    switch (button) {
    case TableControl::CashOut: return ButtonFaces{pic::CashOutPressed, pic::CashOutNormal};
    case TableControl::Bet1: return ButtonFaces{pic::Bet1Pressed, pic::Bet1Normal};
    case TableControl::MaxBet: return ButtonFaces{pic::MaxBetPressed, pic::MaxBetNormal};
    case TableControl::CashIn: return ButtonFaces{pic::CashInPressed, pic::CashInNormal};
    case TableControl::Deal:
        if (gameState == kNoHandInProgress)
            return ButtonFaces{pic::DealPressed, pic::DealNormal};
        if (gameState == kDrawPending)
            return ButtonFaces{pic::DrawPressed, pic::DrawNormal};
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

void BetOne(Game& game)
{
    const QString title = QStringLiteral("Bet 1");
    GameState& s = game.state;
    // bChange is set even when no coin can be added.
    s.bChange = true;
    RunStep(game.host, title, [&] {
        // A coin is bet on every hand of the round.
        if (s.round.iCoinsBet < kMaxCoins && CreditsCoverACoin(s)) {
            ++s.round.iCoinsBet;
            s.vPoints -= CoinCost(s.round);
            UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
        }
    });
    RunStep(game.host, title, [&] { ShowBet(game); });
    RunStep(game.host, title, [&] {
        ShowButton(game.table.Deal, pic::DealNormal, true);
        game.host.ProcessEvents();
    });
    RunStep(game.host, title, [&] { LockCashOut(game); });
    game.table.GameOver.visible = false;
    // The deal starts by itself once the bet reaches kMaxCoins or the remaining credits cannot pay
    // another coin.
    if (!CreditsCoverACoin(s) || s.round.iCoinsBet == kMaxCoins)
        DealOrDraw(game);
}

void PlayMax(Game& game)
{
    const QString title = QStringLiteral("Bet Maximum");
    GameState& s = game.state;
    if (s.round.iCoinsBet < kMaxCoins) {
        // This adds the smaller of the coins still missing and the coins the credits pay for. With
        // five as kMaxCoins, 2 coins bet, 7 credits and a cost of 2, that is min(3, 3) = 3,
        // leaving 5 coins and 1 credit.
        const int64_t more = std::min<int64_t>(kMaxCoins - s.round.iCoinsBet, s.vPoints / CoinCost(s.round));
        s.vPoints -= more * CoinCost(s.round);
        s.round.iCoinsBet = static_cast<int16_t>(s.round.iCoinsBet + more);
        RunStep(game.host, title, [&] {
            UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
            ShowBet(game);
        });
    }
    // The deal follows unconditionally, even when no coin could be added.
    RunStep(game.host, title, [&] { LockCashOut(game); });
    game.table.GameOver.visible = false;
    DealOrDraw(game);
}

bool IsPictureButton(TableControl control)
{
    switch (control) {
    case TableControl::CashOut:
    case TableControl::Bet1:
    case TableControl::MaxBet:
    case TableControl::Deal:
    case TableControl::CashIn: return true;
    default: return false;
    }
}

void ShowButtonPress(Game& game, TableControl button, bool pressed, const MouseInput& mouse)
{
    const auto faces = FacesOf(button, game.state.round.iGameState);
    // Only a plain left button changes the picture, but events are processed either way.
    if (mouse.PlainLeft() && faces)
        ShowPicture(game.table.ControlOf(button), pressed ? faces->pressed : faces->released);
    game.host.ProcessEvents();
}

}  // namespace qn
