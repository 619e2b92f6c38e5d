#pragma once
// Every variable of the game being played, with the names the game's documentation uses:
// v = whole-number values that may grow large, i = 16-bit integers, b = flags, s = text,
// udt = records.

#include "play/DefaultCredits.h"
#include "play/PlayedHand.h"
#include "play/RoundOptions.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/HandTable.h"
#include "rules/OneBased.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qn {

inline constexpr int16_t kNoHandInProgress = 2;  // iGameState: between hands
inline constexpr int16_t kDrawPending = 1;       // iGameState: first hand dealt, draw pending

struct GameState {
    // Statistics of the current game.
    int64_t vHandsPlayed = 0;
    int64_t vHandsWon = 0;
    int64_t vAmtPlayed = 0;
    int64_t vAmtWon = 0;

    int64_t vPoints = 0;  // game credits
    int16_t iDefaultPoints = kStartingDefaultCredits;
    bool bChange = false;
    // The game being played: the record the table deals, pays, advises and counts by, and the one
    // the Options menu checks; nothing until start-up installs one. SetGame alone changes it; a
    // hand finishes on the record it was dealt on, even when the player saves a new version of
    // that table meanwhile.
    std::optional<GameType> gamePlayed;
    HandTable udtPayTable{};
    OneBased<bool, 5> bHeld;
    OneBased<int16_t, 5> iHand;
    OneBased<int16_t, 5> iScoreHand;
    OneBased<int16_t, kSecondJoker + 1, 0> iCardValue = InitialCardValues();
    OneBased<QString, 4> sRecentTitle;
    OneBased<QString, 4> sRecentFile;
    int16_t iRecentCount = 0;
    int16_t iGameState = kNoHandInProgress;
    int16_t iCoinsBet = 0;
    int64_t vAmtPaid = 0;
    int64_t vAmtAdded = 0;
    QString sAppTitle = QStringLiteral("Quintaro");
    int16_t iDlgError = 0;
    int16_t iTwipsX = 1;  // the window works in pixels
    int16_t iTwipsY = 1;
    bool bNewGame = false;
    bool bDoubleUp = false;
    bool bDoubleUpPlay = false;
    int16_t iChangeAction = 0;
    bool bSoundEffects = false;
    bool bSaveFirst = false;
    bool bFirstTime = false;
    bool bDoubleUpOffer = false;

    // A round plays iHandsPerRound hands from one deal: the player's in iHand and bHeld, the
    // others, once drawn, in extraHands. iCoinsBet is the bet on each hand.
    int16_t iHandsPerRound = 1;
    std::vector<PlayedHand> extraHands;
    PlaySpeed speed = PlaySpeed::Normal;

    // Shared between the main window and the evaluator, sound and dealing helpers.
    HandCounts udtHandCount{};
    int16_t iDeckBase = 100;
    int16_t iWildOffset = 0;
    bool bDeucesWild = false;
    bool bJokerPoker = false;
    int16_t iWildCount = 0;
    QByteArray sWaveData;
    bool bAlreadyRunning = false;

    // Entry c (1..52) holds the face value of card c; entry 0 (the Joker's value) is set by the
    // evaluator before each use; entry 53, a deck's second Joker, stays 0.
    static OneBased<int16_t, kSecondJoker + 1, 0> InitialCardValues();
};

}  // namespace qn
