/*
 * Runs the Double Up gamble. OfferDoubleUp shows the panel, disables the buttons and sets
 * bDoubleUpOffer and bDoubleUpPlay. DoubleUpPanelRelease answers a click on the panel: Yes calls
 * DealDealerCard, which clears the offer, and No goes to DoFinishUp. PickDoubleUpCard fills
 * positions 2 to 5 and passes both face values on to DoFinishUp. SettleDoubleUp then doubles,
 * zeroes or keeps vAmtPaid.
 */
#include "play/DoubleUp.h"

#include "play/Announcements.h"
#include "play/Dealing.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/Meters.h"
#include "table/MenuStates.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <array>

namespace qn {
namespace {

// Yes: the dealer's card face up in position 1, four card backs to pick from.
void DealDealerCard(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    t.statusText.clear();  // the advice was for the hand the dealer's card now replaces
    // Position 1 is disabled because it holds the dealer's card, which cannot be picked.
    t.Hold(1).enabled = false;
    t.HandPos(1).enabled = false;
    ShowPicture(t.Hold(1), pic::IndicatorDealer);
    game.host.ProcessEvents();

    for (int i = 2; i <= 5; ++i) {
        ShowPicture(t.Hold(i), pic::IndicatorPick);
        t.Hold(i).enabled = true;
        t.HandPos(i).enabled = true;
    }
    game.host.ProcessEvents();

    for (int i = 1; i <= 5; ++i)
        ShowCardPicture(t.HandPos(i), s.iDeckBase);
    game.host.ProcessEvents();

    if (s.bSoundEffects)
        PlayWave(game.host, sound::CardClick, true);
    // Any card may come up for the dealer, one of the finished hand's included.
    s.round.iHand(1) = DrawRandomCode(game);
    ShowCardAt(game, 1, s.round.iHand(1));
    game.host.ProcessEvents();

    ShowPicture(t.imgDoubleUp, pic::PickYourCard);
    t.imgDoubleUp.geometry.left = kPickPanelLeft;
    t.imgDoubleUp.geometry.top = kPickPanelTop;
    AnnounceDealerCard(game.table, game.state.round);
    game.host.ProcessEvents();

    // Clearing the offer makes a later release on the panel do nothing.
    s.bDoubleUpOffer = false;
}

}  // namespace

int DoubleUpValue(int faceValue, const HandRules& rules)
{
    // Aces count 14, as do the wild rank when wildRank is nonzero and code 0 in Joker Poker. With
    // wildRank 2 a two counts 14, while a king stays 13.
    const bool high = faceValue == 1 || (rules.wildRank != 0 && faceValue == rules.wildRank) || (rules.joker() && faceValue == 0);
    return high ? 14 : faceValue;
}

void OfferDoubleUp(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    ShowPicture(t.imgDoubleUp, pic::DoubleUpOffer);
    t.imgDoubleUp.geometry = kDoubleUpOfferBox;
    t.imgDoubleUp.visible = true;
    s.bDoubleUpOffer = true;
    game.host.ProcessEvents();

    ShowButton(t.Deal, pic::DealDisabled, false);
    ShowButton(t.MaxBet, pic::MaxBetDisabled, false);
    ShowButton(t.Bet1, pic::Bet1Disabled, false);
    ShowButton(t.CashOut, pic::CashOutDisabled, false);
    game.host.ProcessEvents();
    for (int i = 1; i <= 5; ++i) {
        t.HandPos(i).enabled = false;
        t.Hold(i).enabled = false;
    }
    // The 9/6 and Joker Poker items stay available; a game change is refused during a hand.
    EnableDoubleUpMenus(game.menus, false);
    s.bDoubleUpPlay = true;
}

void DoubleUpPanelRelease(Game& game, const MouseInput& mouse)
{
    if (!mouse.PlainLeft() || !game.state.bDoubleUpOffer)
        return;
    if (kYesArea.Contains(mouse.x, mouse.y))
        DealDealerCard(game);
    else if (kNoArea.Contains(mouse.x, mouse.y))
        DoFinishUp(game);
}

void PickDoubleUpCard(Game& game, int position)
{
    // A click on the dealer's own position is ignored.
    if (position == 1)
        return;
    GameState& s = game.state;
    const int16_t dealer = s.round.iHand(1);
    const std::array<int16_t, 4> before{s.round.iHand(2), s.round.iHand(3), s.round.iHand(4), s.round.iHand(5)};
    const auto wasOnTable = [&](int16_t c) {
        return c == dealer || std::find(before.begin(), before.end(), c) != before.end();
    };

    // All four picks are drawn only now. Each is redrawn until it differs from the dealer's card,
    // from the four cards shown before and from the picks made at earlier positions.
    for (int i = 2; i <= 5; ++i) {
        int16_t card = 0;
        bool repeats = true;
        while (repeats) {
            card = DrawRandomCode(game);
            repeats = wasOnTable(card);
            for (int j = 2; j < i; ++j)
                repeats = repeats || card == s.round.iHand(j);
        }
        s.round.iHand(i) = card;
    }
    if (s.bSoundEffects)
        PlayWave(game.host, sound::CardClick, true);
    for (int i = 2; i <= 5; ++i)
        ShowCardAt(game, i, s.round.iHand(i));
    AnnouncePick(game.table, game.state.round, position);
    game.host.ProcessEvents();

    int dealerValue = FaceValue(dealer);
    int playerValue = FaceValue(s.round.iHand(position));
    DoFinishUp(game, dealerValue, playerValue, position);
}

void SettleDoubleUp(Game& game, int dealerValue, int playerValue)
{
    GameState& s = game.state;
    // Starting from vAmtPaid 40, a win makes it 80 and adds 80 to vAmtWon, a loss makes it 0, and
    // a tie keeps 40 and adds 40.
    if (dealerValue < playerValue) {
        s.round.vAmtPaid *= 2;
        s.vAmtWon += s.round.vAmtPaid;
    } else if (playerValue < dealerValue) {
        s.round.vAmtPaid = 0;
    } else {
        s.vAmtWon += s.round.vAmtPaid;
    }
    // vHandsWon rises in every outcome, a loss included.
    ++s.vHandsWon;
    UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), s.round.vAmtPaid);
    AnnounceDoubleUpResult(game.table, game.state.round, dealerValue, playerValue);
    if (!s.bSoundEffects)
        return;
    // The won and tie sounds are played with async false, while the lost sound is played with
    // async true.
    if (dealerValue < playerValue)
        PlayWave(game.host, sound::DoubleUpWon, false);
    else if (playerValue < dealerValue)
        PlayWave(game.host, sound::DoubleUpLost, true);
    else
        PlayWave(game.host, sound::DoubleUpTie, false);
}

}  // namespace qn
