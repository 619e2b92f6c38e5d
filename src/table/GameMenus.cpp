#include "table/GameMenus.h"

#include <QStringList>
#include <utility>

namespace qn {

const MenuItem& GameMenuItem(const Menus& m, GameType type)
{
    // A saved pay table added after the menus were made has no item yet: it reads as unchecked.
    static const MenuItem kNoItem{QString()};
    return type.index() < m.OptionsMenu_Games.size() ? m.OptionsMenu_Games[type.index()] : kNoItem;
}

MenuItem& GameMenuItem(Menus& menus, GameType type)
{
    if (type.index() >= menus.OptionsMenu_Games.size())
        AddGameItems(menus);
    return menus.OptionsMenu_Games.at(type.index());
}

QString GameItemCaption(GameType type)
{
    QStringList pays;
    for (const PayRow& row : type->rows)
        pays << QString::number(type->pays[row.category]);
    return QString::fromUtf8(type->menuCaption) + QLatin1Char('\t') + pays.join(QLatin1Char('-'));
}

void AddGameItems(Menus& menus)
{
    // A record never changes its name or pays, so an item's caption is made once.
    for (GameType type : AllGameTypes())
        if (type.index() >= menus.OptionsMenu_Games.size()) {
            menus.OptionsMenu_Games.push_back(MenuItem{GameItemCaption(type)});
            menus.OptionsMenu_Games.back().visible = !type->removed;
        }
}

void ShowPlayedGame(Menus& menus, GameType played)
{
    AddGameItems(menus);
    for (GameType type : AllGameTypes()) {
        MenuItem& item = menus.OptionsMenu_Games[type.index()];
        item.checked = type == played;
        item.visible = !type->removed || type == played;
    }
}

std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order)
{
    for (GameType type : order)
        if (GameMenuItem(menus, type).checked)
            return type;
    return std::nullopt;
}

}  // namespace qn
