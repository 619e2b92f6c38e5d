#include "GameFileFixture.h"

#include "files/GameFileRecord.h"
#include "shell/PrepareMainWindow.h"

#include <QFile>
#include <stdexcept>

namespace qn::test {

StartedGame::StartedGame()
{
    PrepareMainWindow(game);
}

QByteArray FileText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLatin1() + "\r\n";
    return text;
}

QStringList FileLines(const QByteArray& text)
{
    QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || !lines.last().isEmpty())
        throw std::invalid_argument("a game file ends with CR LF");
    lines.removeLast();
    return lines;
}

QStringList FreshGameLines()
{
    StartedGame started;
    return GameFileLinesOf(started.game);
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString Snapshot(Game& game)
{
    QStringList parts = GameFileLinesOf(game);
    const Table& t = game.table;
    const GameState& s = game.state;
    const auto control = [](const Control& c) {
        return QStringLiteral("%1/%2/%3").arg(c.picture).arg(c.enabled).arg(c.visible);
    };
    for (int i = 1; i <= 5; ++i)
        parts << control(t.HandPos(i)) << control(t.Hold(i));
    for (int i = 1; i <= 4; ++i)
        parts << control(t.Paid(i));
    for (const Control& digit : t.creditsDigits)
        parts << control(digit);
    parts << control(t.Coins) << control(t.Deal) << control(t.Bet1) << control(t.MaxBet) << control(t.GameOver)
          << control(t.WinHighlight) << control(t.CoinHighlight) << control(t.imgDoubleUp) << control(t.GridLabel);
    parts << QString::number(s.vAmtPaid) << QString::number(s.bDoubleUpOffer) << QString::number(s.bDoubleUpPlay)
          << QString::number(s.iDeckBase) << QString::number(s.iWildOffset) << QString::number(s.bDeucesWild)
          << QString::number(s.bJokerPoker) << QString::number(s.bDoubleUp) << QString::number(s.bSoundEffects)
          << QString::number(s.bChange) << QString::number(game.menus.OptionsMenu_SelectDeck.enabled);
    return parts.join(QLatin1Char('|'));
}

}  // namespace qn::test
