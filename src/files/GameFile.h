#pragma once
// Game files: one value per line, CR LF, 42 lines (29 in version 1 files, which lack the counts
// of winning hands).
//
//   1 GamePlay=<DeucesWild|JacksOrBetter|JacksOrBetter96|JokerPoker>  2 DoubleUp=<True|False>
//   3 WhatDeck=<Red|Blue>  4 SoundEff=<True|False>  5 DefPoint=<n>  6 CurrHand=<c,c,c,c,c>
//   7 CurScore=<credits>  8 credits played  9 credits added  10 iGameState  11 Deal enabled
//   12 Deal|Draw  13 coins bet  14 Bet 1 enabled  15 Won <paid>  16 Play Max enabled  17 True
//   18 Hold All  19-20 empty  21 Hold 1 enabled  22 hands played  23 hands won  24 credits won
//   25-29 held flags  30-42 winning-hand counts, " 7 " form, Royal Flush first
//   43-45 the strategy score (files/GameFileScore.h), then the hands of a round when more than one
//   (files/GameFileHands.h) and the trainer's mistakes, if any (files/GameFileMistakes.h)

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qn {

struct Game;
struct Table;

// Mode 1 reads the file into the current game, whole or not at all; mode 2 writes the current
// game through a temporary file, so a failed save leaves the old file intact. Any other mode
// shows "Invalid parameter.". Returns true when the file was completely read or written; on
// failure the error is reported (title "Open or Save Game"), and a failed write leaves the game
// marked changed with iDlgError 32755.
inline constexpr int16_t kReadGameFile = 1;
inline constexpr int16_t kWriteGameFile = 2;
bool OpenOrSaveFile(Game& game, const QString& path, int16_t mode);

// True when the file is a complete game file of this or the earlier version whose values the
// reader can use. Shows no message.
bool IsValidGameFile(Table& table, const QString& path);
bool IsValidGameFileText(const QByteArray& content);
// The name of the saved pay table a game file was played on when this program has no table of
// that name (deleted, or another user's); empty otherwise.
QString MissingPayTableOf(const QString& path);
bool IsValidGameFileLines(const QStringList& lines);

// The reading of mode 1 on content already open: converts every line first and replaces the game
// only when all of it converts; otherwise reports the error and leaves the game as it was.
bool ReadGameFrom(Game& game, QIODevice& content);

}  // namespace qn
