#pragma once
// A game as the program starts it, and game-file texts to write, change and read back.

#include "support/TestGame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qn::test {

// The table, options and meters after start-up with empty settings: Jacks or Better 8/5, red
// deck, Double Up and sound on, no cards dealt.
struct StartedGame : TestGame {
    StartedGame();
};

// Lines joined with CR LF after each.
QByteArray FileText(const QStringList& lines);
// The lines of a file this program wrote (CR LF after each).
QStringList FileLines(const QByteArray& text);

// The file of a started game that has not dealt yet: 42 lines, hand "0,0,0,0,0".
QStringList FreshGameLines();

QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// Everything a file read could change, as one comparable text.
QString Snapshot(Game& game);

}  // namespace qn::test
