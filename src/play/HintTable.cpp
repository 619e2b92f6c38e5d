/*
 * Keeps the hint table size as the one checked Strategy menu entry, stored in the settings under
 * its name rather than its number. Loading checks the stored size, or Standard when the value is
 * missing or unrecognised.
 */
#include "play/HintTable.h"

#include "ports/Host.h"
#include "table/TableModel.h"
#include "play/StrategyTables.h"
#include "ports/SettingsStore.h"

namespace qn {
namespace {

const QString kSection = QStringLiteral("Strategy");
const QString kKey = QStringLiteral("HintTable");

void CheckSize(Menus& menus, int size)
{
    for (int i = 0; i < kTableSizeCount; ++i)
        menus.StrategyMenu_HintTables[static_cast<std::size_t>(i)].checked = i == size;
}

}  // namespace

int HintTableSize(const Menus& menus)
{
    // The first checked entry wins; if none is checked, the size is Standard.
    for (int i = 0; i < kTableSizeCount; ++i)
        if (menus.StrategyMenu_HintTables[static_cast<std::size_t>(i)].checked)
            return i;
    return kStandardTableSize;
}

void ChooseHintTable(Menus& menus, Host& host, int size)
{
    if (size < 0 || size >= kTableSizeCount)
        return;
    CheckSize(menus, size);
    // Stores the size's name, so the setting does not depend on the order of kTableSizeNames.
    host.Settings().Write(kSection, kKey, QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]));
}

void LoadHintTable(Menus& menus, Host& host)
{
    const auto stored = host.Settings().Read(kSection, kKey);
    int size = kStandardTableSize;
    // The comparison is trimmed and ignores case; with no match the size stays Standard.
    for (int i = 0; stored && i < kTableSizeCount; ++i)
        if (stored->trimmed().compare(QLatin1String(kTableSizeNames[static_cast<std::size_t>(i)]), Qt::CaseInsensitive) == 0)
            size = i;
    CheckSize(menus, size);
}

}  // namespace qn
