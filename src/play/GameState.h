#pragma once
// Every variable of the game being played, with the names the game's documentation uses:
// v = whole-number values that may grow large, i = 16-bit integers, b = flags, s = text,
// udt = records.

#include "play/DefaultCredits.h"
#include "play/Round.h"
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


struct GameState {
    // Statistics of the current game.
    int64_t vHandsPlayed = 0;
    int64_t vHandsWon = 0;
    int64_t vAmtPlayed = 0;
    int64_t vAmtWon = 0;

    int64_t vPoints = 0;  // game credits
    int16_t iDefaultPoints = kStartingDefaultCredits;
    bool bChange = false;
    Round round;  // the round being played
    OneBased<QString, 4> sRecentTitle;
    OneBased<QString, 4> sRecentFile;
    int16_t iRecentCount = 0;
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

    PlaySpeed speed = PlaySpeed::Normal;  // how fast a round's cards come

    // Shared between the main window and the evaluator, sound and dealing helpers.
    HandCounts udtHandCount{};
    int16_t iDeckBase = 100;
    QByteArray sWaveData;
    bool bAlreadyRunning = false;
};

}  // namespace qn
