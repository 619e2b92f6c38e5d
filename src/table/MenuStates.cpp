#include "table/MenuStates.h"

#include "table/GameMenus.h"
#include "table/TableModel.h"

namespace qn {

void EnableDoubleUpMenus(Menus& m, bool enabled)
{
    for (GameType type : AllGameTypes())
        if (type->lockedDuringDoubleUp)
            GameMenuItem(m, type).enabled = enabled;
    // Double Up is offered only when one hand is played; its check mark stays either way.
    m.OptionsMenu_DoubleUp.enabled = enabled && m.mnuHands(1).checked;
    for (MenuItem* item : {&m.OptionsMenu_SelectDeck, &m.OptionsMenu_SoundEffects, &m.AddCreditsMenu,
                           &m.GameMenu_SaveGame, &m.GameMenu_SaveGameAs})
        item->enabled = enabled;
}

}  // namespace qn
