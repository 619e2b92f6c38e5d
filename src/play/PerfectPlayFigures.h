#pragma once
// The perfect-play figures of every game and bet the window shows (statistics, charts, Game
// Analysis), computed in the background once each and then kept. Asking never waits: a figure not
// yet known is started and reported missing, and the listeners hear when it arrives, so a dialog
// can open at once with "…" in its place. A game type fixes its pay table, so the figures are kept
// per (pay table, bet).

#include "play/HoldAdvice.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace qn {

class BackgroundWork;

class PerfectPlayFigures {
public:
    // The figures of `type` at `coins` (1..5) from `analyser`, or nothing while they are computed
    // on `background` (started by the first call) or without an analyser. With no `background`
    // they are computed inside the call.
    std::optional<PerfectPlay> Find(const PerfectPlayAnalyser& analyser, BackgroundWork* background, GameType type,
                                    int coins);

    // Called on the window's thread after each arrival. The id takes the listener off again.
    int Listen(std::function<void()> listener);
    void StopListening(int id);

private:
    using Key = std::pair<GameType, int>;
    void Arrived(const Key& key, const PerfectPlay& figures);

    std::map<Key, PerfectPlay> known_;
    std::set<Key> computing_;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 0;
};

// Listens to the figures for as long as it lives: a dialog's updates end with the dialog.
class FiguresListener {
public:
    FiguresListener(PerfectPlayFigures& figures, std::function<void()> onArrival)
        : figures_(figures), id_(figures.Listen(std::move(onArrival))) {}
    ~FiguresListener() { figures_.StopListening(id_); }
    FiguresListener(const FiguresListener&) = delete;
    FiguresListener& operator=(const FiguresListener&) = delete;

private:
    PerfectPlayFigures& figures_;
    int id_;
};

}  // namespace qn
