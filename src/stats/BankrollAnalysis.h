#pragma once
// Game Analysis' Bankroll part: the player types starting credits and a number of hands and reads
// the chance of going broke within them at the coins of the analysis, and the credits a 1%, 5%
// and 50% chance need. Working it out can take half a minute, so it runs as the game's long
// background work; a newer question, or the part going away, stops the one under way and drops
// its answer.

#include "rules/GameVariants.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace qn {

struct Round;
struct TrainerState;

struct BankrollView {
    QString message;             // why there are no figures (yet); empty with figures
    QStringList lines;  // "Chance of going broke: 0.1234%", then one line per bankroll
};

class BankrollQuestion {
public:
    // `show` is called on the window's thread with every change of what the part shows.
    BankrollQuestion(const Round& round, TrainerState& trainer, std::function<void(const BankrollView&)> show);
    ~BankrollQuestion();
    BankrollQuestion(const BankrollQuestion&) = delete;
    BankrollQuestion& operator=(const BankrollQuestion&) = delete;

    // Reads the typed amounts for the chosen game; a bad one is shown as a message.
    void Ask(const QString& creditsText, const QString& handsText);
    // The perfect-play figures have arrived: a question that waited for them is worked out now.
    void FiguresArrived();

private:
    struct Typed {
        GameType type;
        int coins;
        int64_t credits;
        int hands;
    };
    void WorkOut(const Typed& typed);

    struct Shared;  // owned here alone: an answer arriving after the question is gone finds none
    const Round& round_;
    TrainerState& trainer_;
    std::shared_ptr<Shared> shared_;
    std::optional<Typed> waiting_;  // asked before the perfect-play figures were known
    std::stop_source working_;      // of the question being worked out
};

}  // namespace qn
