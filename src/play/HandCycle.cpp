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
    RunStep(game.host, kDealOrDraw, [&] {
        if (row)
            LightWinRow(t, *row);
    });
    game.host.ProcessEvents();
    EnableCards(t, true);
    RunStep(game.host, kDealOrDraw, [&] {
        ShowButton(t.Deal, pic::DrawNormal, true);
        ShowButton(t.Bet1, pic::Bet1Disabled, false);
        ShowButton(t.MaxBet, pic::MaxBetDisabled, false);
    });
    game.state.round.iGameState = kDrawPending;
    AnnounceHand(game.table, game.state.round, false);
    game.host.ProcessEvents();
    TableAdvice(game);  // analysed while the player looks, so Hint and Draw need not wait
}

// The draw: counts the hand, shows and plays a win, then ends the hand or offers a Double Up.
void FinishDraw(Game& game)
{
    GameState& s = game.state;
    const std::optional<PayRow> row = s.round.hands.empty() ? std::nullopt : s.round.hands.front().row;
    s.vHandsPlayed += s.round.iHandsPerRound;
    AnnounceHand(game.table, game.state.round, true);
    if (s.round.iHandsPerRound > 1) {
        RevealExtraHands(game.table, game.host, game.state);
        AnnounceRound(game.table, game.state.round);
    } else {
        AnnounceResult(game.table, game.state.round, row);
    }
    const bool won = s.round.vAmtPaid > 0;
    if (won)
        RunStep(game.host, kDealOrDraw, [&] {
            if (row)
                LightWinRow(game.table, *row);
            UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), s.round.vAmtPaid);
            const std::optional<PayRow> best = BestRowOfRound(s.round);
            if (s.bSoundEffects && best)
                PlayWave(game.host, best->sound, false);
        });
    if (!won || !s.bDoubleUp || s.round.iHandsPerRound > 1) {
        DoFinishUp(game);
        return;
    }
    RunStep(game.host, kDealOrDraw, [&] { OfferDoubleUp(game); });
    AnnounceDoubleUpOffer(game.table, game.state.round);
}

}  // namespace

void DealOrDraw(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    const bool draw = s.round.iGameState == kDrawPending;
    const std::optional<TableDeal> deal = draw ? DealOnTable(s.round) : std::nullopt;
    if (draw && !TrainerAllowsDraw(game, deal))
        return;
    if (!draw)
        t.statusText.clear();  // the advice was for the last hand
    const BusyPointer busy(t);
    s.bChange = true;
    s.bDoubleUpPlay = false;
    t.WinHighlight.visible = false;
    s.round.iWildCount = 0;
    if (draw)
        NoteDealDrawn(game.session, deal, deal ? AdviceFor(game, *deal) : nullptr);

    const Hand dealt = HandOnTable(s.round);
    RunStep(game.host, kDealOrDraw, [&] { DealCards(game); });

    if (!draw) {
        std::optional<PayRow> row;
        RunStep(game.host, kDealOrDraw, [&] { row = ScoreDealtHand(s.round); });
        FinishFirstDeal(game, row);
        return;
    }
    RunStep(game.host, kDealOrDraw, [&] {
        ScoreDrawnRound(s.round, dealt, [&game](int bound) { return game.host.RandomBelow(bound); });
        for (const PlayedHand& h : s.round.hands)
            if (h.row)
                CountHand(s.udtHandCount, h.row->category);
    });
    FinishDraw(game);
}

void ToggleHold(Game& game, int position)
{
    GameState& s = game.state;
    if (s.bDoubleUpPlay) {
        PickDoubleUpCard(game, position);
        return;
    }
    const bool held = !s.round.bHeld(position);
    ShowPicture(game.table.Hold(position), held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    s.round.bHeld(position) = held;
    ShowHoldsInExtraHands(game.table, game.state);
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
            dealer = DoubleUpValue(dealer, RoundRules(s.round));
            player = DoubleUpValue(player, RoundRules(s.round));
            SettleDoubleUp(game, dealer, player);
        } else if (s.round.vAmtPaid > 0) {
            s.vAmtWon += s.round.vAmtPaid;
            s.vHandsWon += WinningHands(s.round);
        }
        if (s.bSoundEffects && s.round.vAmtPaid > 0)
            PlayWave(game.host, sound::Credits, true);
        s.vPoints += s.round.vAmtPaid;
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), s.vPoints);
        const int64_t coinCost = CoinCost(s.round);
        s.vAmtPlayed += s.round.iCoinsBet * coinCost;
        const bool canBet = s.vPoints >= coinCost;
        RecordFinishedHand(game.session, s);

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

        s.bDoubleUpPlay = false;
        s.bDoubleUpOffer = false;  // a declined offer must not stay answerable
        s.round.iCoinsBet = 0;
        s.round.iGameState = kNoHandInProgress;
        t.GameOver.visible = true;
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Finishing up Hand"));
    }
}

}  // namespace qn
