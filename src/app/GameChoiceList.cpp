/*
 * Lists the playable games for a game-choice view in menu-group order. Each row has the game's
 * group, title and pays per coin, and the return and deviation of perfect play at kChoiceCoins
 * from the trainer's analyser. An ellipsis stands in for those two values when no result is
 * returned. PlayedChoice maps the round's current game back to its row.
 */
#include "app/GameChoiceList.h"

#include "play/Round.h"
#include "play/TrainerState.h"
#include "table/GameMenus.h"

#include <algorithm>
#include <string_view>

namespace qn {

namespace {

std::size_t GroupRank(GameType type)
{
    const auto groups = MenuGroups();
    // The rank is the position of the family's menu group in MenuGroups; a group not in the list
    // ranks after all of them, at groups.size().
    return static_cast<std::size_t>(
        std::find(groups.begin(), groups.end(), std::string_view(type->family->menuGroup)) - groups.begin());
}

// The pays the game's menu item shows after its name.
QString PaysPerCoin(GameType type)
{
    // Takes the caption's text after its first tab.
    return GameItemCaption(type).section(QLatin1Char('\t'), 1);
}

}  // namespace

std::vector<GameType> GamesInMenuOrder()
{
    std::vector<GameType> types = PlayableGameTypes();
    // Built-in games keep their menu order inside a group, and saved tables follow them.
    std::stable_sort(types.begin(), types.end(),
                     [](GameType a, GameType b) { return GroupRank(a) < GroupRank(b); });
    return types;
}

std::vector<GameChoice> GameChoices(TrainerState& trainer)
{
    const std::vector<GameType> types = GamesInMenuOrder();
    const QString stillComputing = QStringLiteral("\u2026");
    std::vector<GameChoice> choices;
    for (GameType type : types) {
        const std::optional<PerfectPlay> play =
            trainer.analyser ? FindPerfectPlay(trainer, type, kChoiceCoins) : std::nullopt;
        choices.push_back({type, QString::fromUtf8(type->family->menuGroup), GameTitle(type), PaysPerCoin(type),
                           play ? QString::number(100.0 * play->returnRate, 'f', 4) + QStringLiteral(" %") : stillComputing,
                           play ? QString::number(play->deviation, 'f', 4) : stillComputing});
    }
    return choices;
}

std::size_t PlayedChoice(const Round& round, const std::vector<GameChoice>& choices)
{
    const GameType played = CurrentGameType(round);
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].type == played)
            return i;
    // A game not in the list falls back to row 0.
    return 0;
}

}  // namespace qn
