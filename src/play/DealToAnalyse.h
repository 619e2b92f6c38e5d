#pragma once
// The deal "Analyse this deal" opens in the analyser: the one on the table while it waits for the
// draw, otherwise the last one drawn, each with its game and bet.

#include "play/SessionRecording.h"

#include <optional>

namespace qn {

struct Round;
struct SessionRecording;

// Nothing before the first deal.
std::optional<DrawnDeal> DealToAnalyse(const Round& round, const SessionRecording& session);

}  // namespace qn
