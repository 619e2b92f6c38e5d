#pragma once
// A game as the program starts it, a played game with every field of the file away from its
// start value, and game-file texts to write, change and read back.

#include "support/TestGame.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {

// The table, options and meters after start-up with empty settings: Jacks or Better 8/5, red
// deck, Double Up and sound on, no cards dealt.
struct StartedGame : TestGame {
    StartedGame();
};

// Joker Poker, blue deck, Double Up and sound off, cards and holds on the table, credits past the
// four meter digits, statistics past 32 bits, a negative hand count, a strategy score.
void PlayJokerPoker(StartedGame& t);
// The file the writer makes of that game.
extern const QStringList kJokerPokerLines;

// The file of a started game that has not dealt yet: hand "0,0,0,0,0", a score of zero.
QStringList FreshGameLines();

// The lines the writer makes of the game now.
QStringList LinesWritten(const Game& game);

// Lines joined with CR LF after each.
QByteArray FileText(const QStringList& lines);
// The lines of a file this program wrote (CR LF after each).
QStringList FileLines(const QByteArray& text);
QStringList WithLine(QStringList lines, int line, const QString& text);

QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// The reader alone, without the validator in front.
bool ReadLines(StartedGame& t, const QStringList& lines);

QList<int> Pictures(const OneBased<Control, 5>& controls);

// Everything a file read could change, as one comparable text.
QString Snapshot(Game& game);

// The validator refuses `lines`, and the reader refuses them on a started game with the message
// "error: its text" and changes nothing.
void ExpectFileRefused(const QStringList& lines, int error);

// Files in a folder of their own.
class GameFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const;
    QString WriteLines(const QStringList& lines, const QString& name = QStringLiteral("game.qn2")) const;

private:
    QTemporaryDir dir_;
};

}  // namespace qn::test
