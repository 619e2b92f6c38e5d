#pragma once
// The trainer at the table: Hint shows the best hold of the dealt hand, the Trainer option asks
// before a draw with a worse hold, and every draw is scored against the best hold, trainer on or
// off. Advice comes from the analyser plugged into game.trainer; without one these do nothing.

#include "rules/HandEvaluator.h"

#include <QString>
#include <optional>

namespace qn {

struct Game;
struct HoldAdvice;
struct TableDeal;

// The analysis of the hand on the table (iGameState 1), made once per deal and kept until the
// next one. Nothing without an analyser, without five cards on the table, or when the analyser
// fails on the hand (whatever it throws stays here).
const HoldAdvice* TableAdvice(Game& game);
// The analysis of `deal`, made once per deal and kept until the next one.
const HoldAdvice* AdviceFor(Game& game, const TableDeal& deal);

// A dealt hand waits for the draw and no Double Up is under way.
bool HintAvailable(const Game& game);
// Strategy > Hint (Ctrl+H, "h"): holds the best hold and says so in the status line. Does
// nothing when unavailable.
void ShowHint(Game& game);

// Called by Draw before anything is drawn. With the Trainer on and a hold worth less than the
// best, asks "Draw anyway?"; No holds the best hold instead and answers false (no draw). When the
// draw goes ahead, scores the decision and answers true.
bool TrainerAllowsDraw(Game& game, const std::optional<TableDeal>& deal);

// Strategy > Trainer: toggles the option's check mark.
void ToggleTrainer(Game& game);
// Hint is offered in the menu only while it can be used.
void RefreshStrategyMenu(Game& game);

// The held cards of a hold, left to right, or "none".
QString HoldText(const FiveCards& hand, unsigned mask);

// "92.77", "4,000": two decimals unless the value shows as whole.
QString CreditsText(double value);
// "92.77 credits", "1 credit".
QString CreditsWithUnit(double value);

}  // namespace qn
