// Any bytes as the saved pay tables file: every table it reads is a table the editor could have
// saved, and writing what was read and reading it again gives the same tables and keeps the same
// damaged lines, so no table and no line a player typed is lost by a save. A broken rule traps.

#include "files/SavedPayTablesFile.h"
#include "rules/GameVariants.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

using namespace qn;

void Require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

bool SameTables(const std::vector<SavedPayTable>& a, const std::vector<SavedPayTable>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].base != b[i].base || a[i].pays != b[i].pays)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SavedTablesText read = ParseSavedPayTables(text);
    for (const SavedPayTable& table : read.tables) {
        Require(SavedNameProblem(table.name).isEmpty());
        Require(SavedName(table.base).isEmpty());
        Require(PayTableProblem(table.base, table.pays).isEmpty());
    }
    const SavedTablesText again =
        ParseSavedPayTables(SavedPayTablesText(read.tables, read.keptLines, read.laterLines));
    Require(SameTables(read.tables, again.tables));
    Require(again.keptLines == read.keptLines);
    Require(again.laterLines == read.laterLines);
    return 0;
}
