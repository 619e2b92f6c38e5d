#pragma once
// The strategy analyser's building blocks: reading games and cards from text, ranking a hand and
// counting the hand ranks of every possible deal. All of it calls the game's own evaluator.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class QTextStream;

namespace qn {

// The game named by `text`, or nothing after one clear line on `err`.
std::optional<GameType> ReadGameType(const QString& text, QTextStream& err);
// Five different cards of the game from five texts, or nothing after one clear line on `err`.
std::optional<FiveCards> ReadDeal(const QStringList& texts, GameType type, QTextStream& err);

// Counts of hand-rank codes 0..13 over every five-card deal of the game (2,598,960 deals; with
// the Joker 2,869,685).
using RankCounts = std::array<int64_t, kRankCodeCount>;
RankCounts DealFrequencies(GameType type);

// The command line of quintaro-analyze (arguments without the program name). Writes results to
// `out`, one clear line per error to `err`, and returns the exit status (0, or 2 for bad input).
int RunAnalyzer(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace qn
