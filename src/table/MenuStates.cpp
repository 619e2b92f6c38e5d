#include "table/MenuStates.h"

#include "table/GameMenus.h"
#include "table/TableModel.h"

namespace qn {

void EnableDoubleUpMenus(Menus& m, bool enabled)
{
    for (GameType type : AllGameTypes())
        if (type->lockedDuringDoubleUp)
            GameMenuItem(m, type).enabled = enabled;
    for (MenuItem* item : {&m.OptionsMenu_DoubleUp, &m.OptionsMenu_SelectDeck, &m.OptionsMenu_SoundEffects, &m.AddCreditsMenu,
                           &m.GameMenu_SaveGame, &m.GameMenu_SaveGameAs})
        item->enabled = enabled;
}

}  // namespace qn
