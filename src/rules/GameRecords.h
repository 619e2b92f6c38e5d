#pragma once
// The built-in games, as the registry in GameVariants.cpp takes them: the four first games with
// their drawn pay-table pictures, and the games whose pay-table pictures are painted from their
// rows (pictures numbered from their place in the registry).

#include "rules/GameVariants.h"

#include <span>

namespace qn {

// What a game with a painted pay table is made of; the registry adds the picture numbers and
// the rows' places.
struct GameRecipe {
    const char* id;
    const char* fileName;
    const char* statsName;
    const char* menuCaption;
    const char* handsDefinedName;
    const char* bannerText;
    const GameFamily* family;
    HandTable pays;
    std::span<const PayRow> rows;  // top and labelPicture left 0
    std::span<const StatsRow> statsRows;
    std::span<const HandDefinition> handsDefined;
    const MultiplierTables* multipliers = nullptr;
};

std::span<const GameVariant> ClassicGameRecords();
std::span<const GameRecipe> PaintedGameRecipes();

// Pictures of painted pay tables: 24 numbers a game from 10000 (table, five coin columns, two
// banners, one name label a row).
inline constexpr int kPaintedPictureBase = 10000;
inline constexpr int kPicturesPerGame = 24;
inline constexpr int kPaintedLabelOffset = 8;
inline constexpr int kMostPayRows = kPicturesPerGame - kPaintedLabelOffset;

}  // namespace qn

namespace qn {

// Painted pay tables: rows from the top of the grid, 14 pixels each where they fit above the
// cards, fewer for a long table (13 rows: 12 pixels).
inline constexpr int kPaintedRowsTop = 35;
inline constexpr int kPaintedRowsSpace = 161;
constexpr int RowPitch(int rowCount)
{
    return rowCount <= 0 ? 14 : (kPaintedRowsSpace / rowCount < 14 ? kPaintedRowsSpace / rowCount : 14);
}

}  // namespace qn
