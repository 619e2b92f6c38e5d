#pragma once
// The deal "Analyse this deal" opens in the analyser: the one on the table while it waits for the
// draw, otherwise the last one drawn, each with its game and bet.

#include "play/SessionRecording.h"

#include <optional>

namespace qn {

struct Game;

// Nothing before the first deal.
std::optional<DrawnDeal> DealToAnalyse(const Game& game);

}  // namespace qn
