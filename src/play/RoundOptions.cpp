/*
 * Parses and formats the round settings (hand count and speed), scales pauses by speed, and sets
 * the Options menu's check marks and its Multipliers item from the state.
 */
#include "play/RoundOptions.h"

#include "play/GameState.h"
#include "play/Round.h"
#include "rules/Multipliers.h"

#include <algorithm>

namespace qn {

int16_t HandsFromText(const std::optional<QString>& stored)
{
    bool isNumber = false;
    // A missing value leaves isNumber false and falls back to 1; a number not in kHandCounts, such
    // as 7, also gives 1.
    const int hands = stored ? stored->trimmed().toInt(&isNumber) : 1;
    const bool listed = std::find(kHandCounts.begin(), kHandCounts.end(), hands) != kHandCounts.end();
    return static_cast<int16_t>(isNumber && listed ? hands : 1);
}

PlaySpeed SpeedFromText(const std::optional<QString>& stored)
{
    // The position in kSpeedNames is the enum value, so the list must follow the enum's order.
    for (std::size_t i = 0; stored && i < kSpeedNames.size(); ++i)
        if (stored->trimmed().compare(QLatin1String(kSpeedNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<PlaySpeed>(i);
    return PlaySpeed::Normal;
}

QString SpeedText(PlaySpeed speed)
{
    // There is no range check: speed must be one of the enum's listed values.
    return QLatin1String(kSpeedNames[static_cast<std::size_t>(speed)]);
}

int32_t PacedMs(PlaySpeed speed, int32_t ms)
{
    switch (speed) {
    case PlaySpeed::Normal: return ms;
    // Integer division: a 250 ms pause becomes 62 ms when Fast.
    case PlaySpeed::Fast: return ms / 4;
    case PlaySpeed::Instant: break;
    }
    return 0;
}

bool CreditsCoverACoin(const GameState& s)
{
    return s.vPoints >= CoinCost(s.round);
}

void ShowRoundOptionChecks(Menus& menus, const GameState& s)
{
    // Menu items are one-based: item i+1 stands for kHandCounts[i].
    for (std::size_t i = 0; i < kHandCounts.size(); ++i)
        menus.mnuHands(static_cast<int>(i) + 1).checked = kHandCounts[i] == s.round.iHandsPerRound;
    for (std::size_t i = 0; i < kSpeedNames.size(); ++i)
        menus.mnuSpeed(static_cast<int>(i) + 1).checked = static_cast<PlaySpeed>(i) == s.speed;
    ShowMultipliersItem(menus, s.round);
}

void ShowMultipliersItem(Menus& menus, const Round& round)
{
    // The player's check stays where the item is unavailable, ready for the next game or line
    // count that offers the feature.
    menus.OptionsMenu_Multipliers.checked = round.bMultipliers;
    // These are the two game-side conditions of MultipliersInPlay, without the player's check.
    menus.OptionsMenu_Multipliers.enabled =
        OffersMultipliers(CurrentGameType(round)) && IsMultiplierLineCount(round.iHandsPerRound);
}

}  // namespace qn
