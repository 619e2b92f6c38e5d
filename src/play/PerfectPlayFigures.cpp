/*
 * Caches perfect-play figures per game type and coin count. Find answers from the cache, computes
 * at once when no background runner is given, or otherwise starts one background job per key and
 * reports nothing yet. Arrived stores each result and calls every listener. Listeners are
 * registered under increasing ids and removed by id.
 */
#include "play/PerfectPlayFigures.h"

#include "ports/BackgroundWork.h"

#include <memory>
#include <vector>

namespace qn {

std::optional<PerfectPlay> PerfectPlayFigures::Find(const PerfectPlayAnalyser& analyser, BackgroundWork* background,
                                                     GameType type, int coins)
{
    if (!analyser)
        return std::nullopt;
    const Key key{type, coins};
    if (const auto it = known_.find(key); it != known_.end())
        return it->second;
    // With no background runner the caller waits, and the result is cached before it is returned.
    if (!background)
        return known_.emplace(key, analyser(type, coins)).first->second;
    // The set's insert fails for a key already being computed, so repeated asks never start a
    // second job.
    if (computing_.insert(key).second) {
        // The shared result outlives this call and carries the computed value from the work lambda
        // to the completion lambda.
        auto result = std::make_shared<PerfectPlay>();
        background->Run([analyser, key, result] { *result = analyser(key.first, key.second); },
                        [this, key, result] { Arrived(key, *result); }, false);
    }
    return std::nullopt;
}

void PerfectPlayFigures::Arrived(const Key& key, const PerfectPlay& figures)
{
    // Clearing the key first means a later failure of the cache lookup could start the key again.
    computing_.erase(key);
    known_[key] = figures;
    // A listener may stop listening (a dialog closing) while the others are told.
    std::vector<int> ids;
    // Listener ids are copied first, then each is looked up again, so one removed during the calls
    // is skipped.
    for (const auto& entry : listeners_)
        ids.push_back(entry.first);
    for (int id : ids)
        if (const auto it = listeners_.find(id); it != listeners_.end())
            it->second();
}

int PerfectPlayFigures::Listen(std::function<void()> listener)
{
    // Ids start at 0 and only grow, so a removed id is never handed out again.
    listeners_.emplace(nextListener_, std::move(listener));
    return nextListener_++;
}

void PerfectPlayFigures::StopListening(int id)
{
    listeners_.erase(id);
}

}  // namespace qn
