#include "engine/MenuStates.h"

#include "engine/TableModel.h"

namespace qn {

void EnableDoubleUpMenus(Menus& m, bool enabled)
{
    for (MenuItem* item : {&m.OptionsMenu_DeucesWild, &m.OptionsMenu_JacksOrBetter, &m.OptionsMenu_DoubleUp,
                           &m.OptionsMenu_SelectDeck, &m.OptionsMenu_SoundEffects, &m.AddCreditsMenu,
                           &m.GameMenu_SaveGame, &m.GameMenu_SaveGameAs})
        item->enabled = enabled;
}

}  // namespace qn
