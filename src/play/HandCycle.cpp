/*
 * Runs one hand. DealOrDraw branches on iGameState. Deal deals and lights the made hand, sets
 * kDrawPending and starts the advice. Draw scores and counts every hand, reveals the extra hands
 * or announces the result, shows the win, then offers a Double Up (single hand only) or calls
 * DoFinishUp. ToggleHold forwards to PickDoubleUpCard while bDoubleUpPlay is set. DoFinishUp pays,
 * records the hand and returns the table to between hands.
 */
#include "play/HandCycle.h"

#include "play/Announcements.h"
#include "play/BusyPointer.h"
#include "play/Round.h"
#include "play/Dealing.h"
#include "play/DoubleUp.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "play/SessionRecording.h"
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
    // Places the highlight on the row before showing its picture.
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

void ShowDrawButtons(Table& t)
{
    ShowButton(t.Deal, pic::DrawNormal, true);
    ShowButton(t.Bet1, pic::Bet1Disabled, false);
    ShowButton(t.MaxBet, pic::MaxBetDisabled, false);
}

// A win shown: its row lit, PAID, and the sound of the best row any hand won.
void ShowWin(Game& game, const std::optional<PayRow>& row)
{
    const Round& round = game.state.round;
    if (row)
        LightWinRow(game.table, *row);
    // PAID shows vAmtPaid, the whole round's pay. The sound comes from the best row of any hand,
    // which may differ from the lit player's row.
    UpdateNumbers(game.table, game.host, round, QStringLiteral("Paid"), round.vAmtPaid);
    const std::optional<PayRow> best = BestRowOfRound(round);
    if (game.state.bSoundEffects && best)
        PlayWave(game.host, best->sound, false);
}

// The first deal: the made hand is lit but neither paid nor counted; the cards await holds.
// Each step's failure is reported and the next step runs.
void Deal(Game& game)
{
    Table& t = game.table;
    std::optional<PayRow> row;
    // Each step runs even if an earlier one failed; if scoring fails, `row` stays empty and
    // nothing is lit.
    RunSteps(game.host, kDealOrDraw,
             {[&] { DealCards(game); },
              [&] { row = ScoreDealtHand(game.state.round); },
              [&] {
                  if (row)
                      LightWinRow(t, *row);
              },
              [&] {
                  game.host.ProcessEvents();
                  EnableCards(t, true);
              },
              [&] { ShowDrawButtons(t); }});
    // Set after the steps whatever they reported, so the next click of Deal draws.
    game.state.round.iGameState = kDrawPending;
    AnnounceHand(t, game.state.round, false);
    game.host.ProcessEvents();
    TableAdvice(game);  // analysed while the player looks, so Hint and Draw need not wait
}

// The draw: draws and counts every hand, shows and plays a win, then ends the hand or offers a
// Double Up.
void Draw(Game& game, const Hand& dealt)
{
    GameState& s = game.state;
    RunSteps(game.host, kDealOrDraw, {[&] { DealCards(game); },
                                      [&] {
                                          ScoreDrawnRound(s.round, dealt, [&game](int bound) { return game.host.RandomBelow(bound); });
                                          for (const PlayedHand& h : s.round.hands)
                                              if (h.row)
                                                  CountHand(s.udtHandCount, h.row->category);
                                      }});
    // The front hand is the player's; its row is the one lit and announced.
    const std::optional<PayRow> row = s.round.hands.empty() ? std::nullopt : s.round.hands.front().row;
    // Counts every hand of the round: 3 hands per round add 3.
    s.vHandsPlayed += s.round.iHandsPerRound;
    AnnounceHand(game.table, s.round, true);
    if (s.round.iHandsPerRound > 1) {
        RevealExtraHands(game.table, game.host, s);
        AnnounceRound(game.table, s.round);
    } else {
        AnnounceResult(game.table, s.round, row);
    }
    const bool won = s.round.vAmtPaid > 0;
    // A Double Up is offered only on a win with the option on and a single hand.
    const bool offerDoubleUp = won && s.bDoubleUp && s.round.iHandsPerRound <= 1;
    RunSteps(game.host, kDealOrDraw, {[&] {
                                          if (won)
                                              ShowWin(game, row);
                                      },
                                      [&] {
                                          if (offerDoubleUp)
                                              OfferDoubleUp(game);
                                      }});
    // On an offer the hand stays open; the panel's answer or the pick later calls DoFinishUp.
    if (offerDoubleUp)
        AnnounceDoubleUpOffer(game.table, s.round);
    else
        DoFinishUp(game);
}

}  // namespace

void DealOrDraw(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    const bool draw = s.round.iGameState == kDrawPending;
    const std::optional<TableDeal> deal = draw ? DealOnTable(s.round) : std::nullopt;
    // The trainer may refuse the draw here, before any state below has changed.
    if (draw && !TrainerAllowsDraw(game, deal))
        return;
    if (!draw)
        t.statusText.clear();  // the advice was for the last hand
    // Shows the busy pointer for the rest of this call, including Deal or Draw.
    const BusyPointer busy(t);
    s.bChange = true;
    // Clears any Double Up from the last hand so that card clicks hold again.
    s.bDoubleUpPlay = false;
    t.WinHighlight.visible = false;
    s.round.iWildCount = 0;
    if (!draw)
        return Deal(game);
    // Recorded before Draw replaces the cards; the advice is null when there is no deal on the
    // table.
    NoteDealDrawn(game.session, deal, deal ? AdviceFor(game, *deal) : nullptr);
    Draw(game, HandOnTable(s.round));
}

void ToggleHold(Game& game, int position)
{
    GameState& s = game.state;
    // While a pick is awaited, a click on a card is the pick, not a hold.
    if (s.bDoubleUpPlay) {
        PickDoubleUpCard(game, position);
        return;
    }
    const bool held = !s.round.bHeld(position);
    ShowPicture(game.table.Hold(position), held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    // The flag is set before ShowHoldsInExtraHands, which reads it to mirror the holds.
    s.round.bHeld(position) = held;
    ShowHoldsInExtraHands(game.table, game.state);
    game.host.ProcessEvents();
}

void DoFinishUp(Game& game)
{
    // Locals are needed because the full overload takes the values by reference.
    int noDealer = -1;
    int noPlayer = -1;
    DoFinishUp(game, noDealer, noPlayer, 0);
}

void DoFinishUp(Game& game, int& dealer, int& player, int pick)
{
    // -1 is accepted as "no card"; anything else must lie within 0..kLastCard.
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
            // The caller's variables are overwritten with the comparison values.
            dealer = DoubleUpValue(dealer, RoundRules(s.round));
            player = DoubleUpValue(player, RoundRules(s.round));
            SettleDoubleUp(game, dealer, player);
        } else if (s.round.vAmtPaid > 0) {
            s.vAmtWon += s.round.vAmtPaid;
            s.vHandsWon += WinningHands(s.round);
        }
        if (s.bSoundEffects && s.round.vAmtPaid > 0)
            PlayWave(game.host, sound::Credits, true);
        // Uses vAmtPaid after any settling.
        s.vPoints += s.round.vAmtPaid;
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
        const int64_t coinCost = CoinCost(s.round);
        // The bet is counted only at the hand's end: 5 coins at a coin cost of 1 add 5 to
        // vAmtPlayed.
        s.vAmtPlayed += s.round.iCoinsBet * coinCost;
        // Betting stays possible while the credits cover at least one coin.
        const bool canBet = s.vPoints >= coinCost;
        // Recorded before iCoinsBet is cleared below, so the record still carries the bet.
        RecordFinishedHand(game.session, s);

        // Held cards keep their HELD sign on the finished hand; after a pick the chosen card
        // keeps its PICK sign beside the dealer's card; after No the signs stay as they were.
        if (s.bDoubleUpPlay && pick != 0) {
            // Positions 2..5 are cleared and disabled; position 1, the dealer's card, is left
            // alone.
            for (int i = 2; i <= 5; ++i) {
                ShowPicture(t.Hold(i), pic::IndicatorUnlit);
                t.Hold(i).enabled = false;
                t.HandPos(i).enabled = false;
            }
            ShowPicture(t.Hold(pick), pic::IndicatorPick);
        } else if (!s.bDoubleUpPlay) {
            // A plain end of a hand: unheld cards lose their light, and every card and hold is
            // disabled.
            for (int i = 1; i <= 5; ++i) {
                if (!s.round.bHeld(i))
                    ShowPicture(t.Hold(i), pic::IndicatorUnlit);
                t.Hold(i).enabled = false;
                t.HandPos(i).enabled = false;
            }
        }
        game.host.ProcessEvents();
        ShowButton(t.Deal, pic::DealDisabled, false);
        game.host.ProcessEvents();
        t.imgDoubleUp.visible = false;
        t.GridLabel.visible = true;
        ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
        ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
        game.host.ProcessEvents();
        EnableDoubleUpMenus(game.menus, true);

        // Ends the pick state, so later card clicks toggle holds again.
        s.bDoubleUpPlay = false;
        s.bDoubleUpOffer = false;  // a declined offer must not stay answerable
        s.round.iCoinsBet = 0;
        // Between hands: the next click of Deal deals.
        s.round.iGameState = kNoHandInProgress;
        t.GameOver.visible = true;
    } catch (const GameError& e) {
        // A GameError skips the remaining steps; whatever ran before it stays done.
        ReportError(game.host, e, QStringLiteral("Finishing up Hand"));
    }
}

}  // namespace qn
