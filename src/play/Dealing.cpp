#include "play/Dealing.h"

#include "play/Game.h"
#include "rules/Cards.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qn {

namespace {

int32_t ToMilliseconds(int32_t amount, const QString& unit)
{
    const QString u = unit.toUpper();
    int64_t factor = 1;
    if (u == QLatin1String("SECONDS"))
        factor = 1000;
    else if (u == QLatin1String("MINUTES"))
        factor = 60000;
    else if (u == QLatin1String("HOURS"))
        factor = 3600000;
    else if (u == QLatin1String("DAYS"))
        factor = 86400000;
    const int64_t ms = static_cast<int64_t>(amount) * factor;
    if (ms > std::numeric_limits<int32_t>::max() || ms < std::numeric_limits<int32_t>::min())
        return amount;
    return static_cast<int32_t>(ms);
}

}  // namespace

void Pause(Game& game, int32_t amount, const QString& unit)
{
    const int32_t ms = ToMilliseconds(amount, unit);
    if (ms <= 0)
        return;
    const uint32_t wanted = static_cast<uint32_t>(ms);
    const uint32_t start = game.host.TickCount();
    for (uint32_t elapsed = 0; elapsed < wanted; elapsed = game.host.TickCount() - start)
        game.host.WaitMs(wanted - elapsed);
}

void PlayWave(Game& game, int16_t sound, bool async)
{
    game.host.PlayWave(sound, !async);
    if (async)
        game.host.ProcessEvents();
}

int16_t DrawRandomCode(Game& game)
{
    const double r = game.host.NextRandom();
    const int range = DeckSize(game.state.bJokerPoker);
    int code = static_cast<int>(std::floor(range * r));
    if (code < 0 || code >= range)  // a source outside [0, 1) must not produce a non-card
        code = 0;
    return static_cast<int16_t>(FirstCardOfDeck(game.state.bJokerPoker) + code);
}

namespace {

bool DealtInGame(const Game& game, int code)
{
    return IsCardCode(code) && (code != kJoker || game.state.bJokerPoker);
}

bool Holds(const OneBased<int16_t, 5>& hand, int16_t code)
{
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

}  // namespace

void ReplaceCardsNotInGame(Game& game, OneBased<int16_t, 5>& hand)
{
    for (int i = 1; i <= 5; ++i) {
        if (DealtInGame(game, hand(i)))
            continue;
        hand(i) = kNoCard;
        int16_t candidate = DrawRandomCode(game);
        while (Holds(hand, candidate))
            candidate = DrawRandomCode(game);
        hand(i) = candidate;
    }
}

void ShowCardAt(Game& game, int position, int code)
{
    const GameState& s = game.state;
    ShowCardPicture(game.table.HandPos(position), CardPicture(code, s.iDeckBase, s.iWildOffset));
}

void DealCards(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;

    if (s.iGameState == kNoHandInProgress) {
        for (int i = 1; i <= 5; ++i) {
            ShowPicture(t.Hold(i), pic::IndicatorUnlit);
            s.bHeld(i) = false;
        }
    }

    game.host.ProcessEvents();
    OneBased<int16_t, 5> old = s.iHand;

    for (int i = 1; i <= 5; ++i) {
        if (s.bHeld(i) || s.iHand(i) == kNoCard)
            continue;
        ShowCardPicture(t.HandPos(i), s.iDeckBase);
        s.iHand(i) = kNoCard;
        if (s.bSoundEffects)
            PlayWave(game, sound::CardClick, true);
        game.host.ProcessEvents();
        Pause(game, 100, QStringLiteral("Milliseconds"));
    }

    for (int i = 1; i <= 5; ++i) {
        if (!s.bHeld(i)) {
            int16_t candidate = 0;
            bool accepted = false;
            while (!accepted) {
                candidate = DrawRandomCode(game);
                accepted = true;
                for (int j = 1; j <= 5; ++j)
                    if (candidate == old(j) || (j != i && candidate == s.iHand(j)))
                        accepted = false;
            }
            s.iHand(i) = candidate;
            ShowCardAt(game, i, candidate);
        }
        game.host.ProcessEvents();
        Pause(game, 50, QStringLiteral("Milliseconds"));
    }
}

}  // namespace qn
