#include "play/HandCycle.h"

#include "play/Announcements.h"
#include "play/BusyPointer.h"
#include "play/CurrentGame.h"
#include "play/Dealing.h"
#include "play/DoubleUp.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "play/SessionRecording.h"
#include "play/TableHand.h"
#include "play/TableHandScore.h"
#include "play/Trainer.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "table/MenuStates.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <optional>

namespace qn {
namespace {

const QString kDealOrDraw = QStringLiteral("Deal or Draw");

void LightWinRow(Table& t, const PayRow& row)
{
    t.WinHighlight.geometry = WinRowBox(row.top);
    ShowPicture(t.WinHighlight, row.labelPicture);
    t.WinHighlight.visible = true;
}

void EnableCards(Table& t, bool enabled)
{
    for (int i = 1; i <= 5; ++i) {
        t.HandPos(i).enabled = enabled;
        t.Hold(i).enabled = enabled;
    }
}

// The first deal: the made hand is lit but neither paid nor counted; the cards await holds.
void FinishFirstDeal(Game& game, const std::optional<PayRow>& row)
{
    Table& t = game.table;
    RunStep(game, kDealOrDraw, [&] {
        if (row)
            LightWinRow(t, *row);
    });
    game.host.ProcessEvents();
    EnableCards(t, true);
    RunStep(game, kDealOrDraw, [&] {
        ShowButton(t.Deal, pic::DrawNormal, true);
        ShowButton(t.Bet1, pic::Bet1Disabled, false);
        ShowButton(t.MaxBet, pic::MaxBetDisabled, false);
    });
    game.state.iGameState = kDrawPending;
    AnnounceHand(game, false);
    game.host.ProcessEvents();
    TableAdvice(game);  // analysed while the player looks, so Hint and Draw need not wait
}

// The tune of the round's best win: the pay table lists the better rows higher.
std::optional<PayRow> BestRowOfRound(const GameState& s, const std::optional<PayRow>& playerRow)
{
    std::optional<PayRow> best = playerRow;
    for (const PlayedHand& h : s.extraHands)
        if (h.row && h.win > 0 && (!best || h.row->top < best->top))
            best = h.row;
    return best;
}

// The draw: counts the hand, shows and plays a win, then ends the hand or offers a Double Up.
void FinishDraw(Game& game, const std::optional<PayRow>& row)
{
    GameState& s = game.state;
    s.vHandsPlayed += s.iHandsPerRound;
    AnnounceHand(game, true);
    if (s.iHandsPerRound > 1) {
        RevealExtraHands(game, row);
        AnnounceRound(game);
    } else {
        AnnounceResult(game, row);
    }
    if (s.vAmtPaid <= 0) {
        DoFinishUp(game);
        return;
    }
    RunStep(game, kDealOrDraw, [&] {
        if (row)
            LightWinRow(game.table, *row);
        UpdateNumbers(game, QStringLiteral("Paid"), s.vAmtPaid);
        const std::optional<PayRow> best = BestRowOfRound(s, row);
        if (s.bSoundEffects && best)
            PlayWave(game, best->sound, false);
    });
    if (!s.bDoubleUp || s.iHandsPerRound > 1) {
        DoFinishUp(game);
        return;
    }
    RunStep(game, kDealOrDraw, [&] { OfferDoubleUp(game); });
    AnnounceDoubleUpOffer(game);
}

}  // namespace

void DealOrDraw(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    if (s.iGameState == kDrawPending && !TrainerAllowsDraw(game))
        return;
    if (s.iGameState == kNoHandInProgress)
        t.statusText.clear();  // the advice was for the last hand
    const BusyPointer busy(t);
    s.bChange = true;
    s.bDoubleUpPlay = false;
    t.WinHighlight.visible = false;
    s.iWildCount = 0;
    if (s.iGameState == kDrawPending)
        NoteDealDrawn(game);

    const Hand dealt = HandOnTable(s);
    RunStep(game, kDealOrDraw, [&] { DealCards(game); });

    // The made hand and what it pays; the draw also counts its category.
    std::optional<PayRow> row;
    s.vAmtPaid = 0;
    RunStep(game, kDealOrDraw, [&] {
        const int16_t rankCode = ScoreTableHand(game);
        if (s.iGameState == kDrawPending)
            NoteHandMade(game, rankCode);
        row = PayRowFor(CurrentGameType(game), rankCode);
        if (!row)
            return;
        s.vAmtPaid = WinAmount(s.udtPayTable, row->category, s.iCoinsBet);
        if (s.iGameState == kDrawPending)
            CountHand(s.udtHandCount, row->category);
    });
    if (s.iGameState == kDrawPending && s.iHandsPerRound > 1)
        RunStep(game, kDealOrDraw, [&] { s.vAmtPaid += DrawExtraHands(game, dealt); });

    if (s.iGameState == kNoHandInProgress)
        FinishFirstDeal(game, row);
    else
        FinishDraw(game, row);
}

void ToggleHold(Game& game, int position)
{
    GameState& s = game.state;
    if (s.bDoubleUpPlay) {
        PickDoubleUpCard(game, position);
        return;
    }
    const bool held = !s.bHeld(position);
    ShowPicture(game.table.Hold(position), held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    s.bHeld(position) = held;
    ShowHoldsInExtraHands(game);
    game.host.ProcessEvents();
}

void DoFinishUp(Game& game)
{
    int noDealer = -1;
    int noPlayer = -1;
    DoFinishUp(game, noDealer, noPlayer, 0);
}

void DoFinishUp(Game& game, int& dealer, int& player, int pick)
{
    const auto outsideRange = [](int v) { return v < -1 || v > kLastCard; };
    if (outsideRange(dealer) || outsideRange(player)) {
        game.host.MessageBox(QStringLiteral("Invalid parameter."), MsgIcon::Critical, MsgButtons::Ok,
                             QStringLiteral("DoFinishUp"));
        return;
    }
    GameState& s = game.state;
    Table& t = game.table;
    try {
        if (dealer != -1) {
            dealer = DoubleUpValue(dealer, s.bDeucesWild, s.bJokerPoker);
            player = DoubleUpValue(player, s.bDeucesWild, s.bJokerPoker);
            SettleDoubleUp(game, dealer, player);
        } else if (s.vAmtPaid > 0) {
            s.vAmtWon += s.vAmtPaid;
            s.vHandsWon += WinningHands(s);
        }
        if (s.bSoundEffects && s.vAmtPaid > 0)
            PlayWave(game, sound::Credits, true);
        s.vPoints += s.vAmtPaid;
        UpdateNumbers(game, QStringLiteral("Credits"), s.vPoints);
        s.vAmtPlayed += s.iCoinsBet * CoinCost(s);
        RecordFinishedHand(game);

        // Held cards keep their HELD sign on the finished hand; after a pick the chosen card
        // keeps its PICK sign beside the dealer's card; after No the signs stay as they were.
        if (s.bDoubleUpPlay && pick != 0) {
            for (int i = 2; i <= 5; ++i) {
                ShowPicture(t.Hold(i), pic::IndicatorUnlit);
                t.Hold(i).enabled = false;
                t.HandPos(i).enabled = false;
            }
            ShowPicture(t.Hold(pick), pic::IndicatorPick);
        } else if (!s.bDoubleUpPlay) {
            for (int i = 1; i <= 5; ++i) {
                if (!s.bHeld(i))
                    ShowPicture(t.Hold(i), pic::IndicatorUnlit);
                t.Hold(i).enabled = false;
                t.HandPos(i).enabled = false;
            }
        }
        game.host.ProcessEvents();
        EnableDoubleUpMenus(game.menus, true);

        ShowButton(t.Deal, pic::DealDisabled, false);
        game.host.ProcessEvents();
        t.imgDoubleUp.visible = false;
        t.GridLabel.visible = true;

        const bool canBet = CreditsCoverACoin(s);
        ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
        ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
        game.host.ProcessEvents();

        s.bDoubleUpPlay = false;
        s.bDoubleUpOffer = false;  // a declined offer must not stay answerable
        s.iCoinsBet = 0;
        s.iGameState = kNoHandInProgress;
        t.GameOver.visible = true;
    } catch (const GameError& e) {
        ReportError(game, e, QStringLiteral("Finishing up Hand"));
    }
}

}  // namespace qn
