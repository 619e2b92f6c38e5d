/*
 * Builds what the game-file tests share: a game readied as at start-up, a Joker Poker game with
 * each file field moved off its start value, and the 45 lines the writer makes of it. Helpers turn
 * lines into CR LF text and back, write and read whole files, and feed lines to the reader through
 * an in-memory buffer. Snapshot joins the written lines with each table control's state and the
 * round's flags into one string, so ExpectFileRefused can compare the whole game before and after
 * a refused read.
 */
#include "GameFileFixture.h"

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "files/GameFile.h"
#include "files/GameFileRecord.h"
#include "play/SetGame.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace qn::test {

StartedGame::StartedGame()
{
    // Every StartedGame, and so every Snapshot taken before a read, begins from this start-up
    // readying.
    PrepareMainWindow(game);
}

void PlayJokerPoker(StartedGame& t)
{
    GameState& s = t.state;
    Menus& m = t.game.menus;
    ChooseGame(t.game, GameTypeWithId(u"jp"));
    m.OptionsMenu_DoubleUp.checked = false;
    m.OptionsMenu_SelectDeck_BlueDeck.checked = true;
    m.OptionsMenu_SelectDeck_RedDeck.checked = false;
    m.OptionsMenu_SoundEffects.checked = false;
    s.iDefaultPoints = 200;
    // Written as CurrHand=0,14,27,40,52; iHand counts from 1, so hand[i - 1] fills positions 1 to
    // 5.
    const int16_t hand[] = {0, 14, 27, 40, 52};
    for (int i = 1; i <= 5; ++i)
        s.round.iHand(i) = hand[i - 1];
    s.vPoints = 12345;
    // Five billion is past the 32-bit limit of 2147483647, so the file must carry it whole.
    s.vAmtPlayed = 5000000000;
    s.vAmtAdded = 777;
    t.table.Deal.enabled = true;
    s.round.iCoinsBet = 3;
    t.table.Bet1.enabled = true;
    s.round.vAmtPaid = 40;
    t.table.MaxBet.enabled = false;
    t.table.Hold(1).enabled = true;
    s.vHandsPlayed = 1001;
    s.vHandsWon = 456;
    s.vAmtWon = 3210;
    s.round.bHeld(1) = s.round.bHeld(3) = true;
    // Thirteen counts, one of them negative and one 32767, the largest 16-bit value; the file pads
    // them as " 1 ", "-3 " and " 32767 ".
    s.udtHandCount = HandCounts{1, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, -3, 32767};
    t.game.trainer.score = StrategyScore{812, 97, 153.25};
    s.bChange = true;
}

const QStringList kJokerPokerLines{
    "GamePlay=JokerPoker", "DoubleUp=False", "WhatDeck=Blue", "SoundEff=False", "DefPoint=200",
    "CurrHand=0,14,27,40,52", "CurScore=12345", "5000000000", "777", "2", "True", "Deal", "3", "True",
    "Won 40", "False", "True", "Hold All", "", "", "True", "1001", "456", "3210", "True", "False", "True",
    "False", "False", " 1 ", " 0 ", " 0 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", "-3 ",
    " 32767 ", "Decisions=812", "Mistakes=97", "MistakeCost=153.25",
};

QStringList WithLine(QStringList lines, int line, const QString& text)
{
    // line counts from 1 as the file does; the list arrives by copy, so the caller's list stays as
    // it was.
    lines[line - 1] = text;
    return lines;
}

bool ReadLines(StartedGame& t, const QStringList& lines)
{
    QBuffer buffer;
    // The text stays in memory, so ReadGameFrom parses it with no file on disk and no validator in
    // front.
    buffer.setData(FileText(lines));
    buffer.open(QIODevice::ReadOnly);
    return ReadGameFrom(t.game, buffer);
}

QList<int> Pictures(const OneBased<Control, 5>& controls)
{
    QList<int> pictures;
    for (const Control& c : controls)
        pictures << c.picture;
    return pictures;
}

QString GameFileTest::PathOf(const QString& name) const
{
    return QDir(dir_.path()).filePath(name);
}

QString GameFileTest::WriteLines(const QStringList& lines, const QString& name) const
{
    WriteWholeFile(PathOf(name), FileText(lines));
    return PathOf(name);
}

QStringList LinesWritten(const Game& game)
{
    return GameFileLinesOf(game.state, game.table, game.menus, game.trainer);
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
    // Text ending in CR LF splits with one empty piece at the end, which is dropped: "a\r\nb\r\n"
    // gives a and b, while "a\r\nb" throws.
    QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || !lines.last().isEmpty())
        throw std::invalid_argument("a game file ends with CR LF");
    lines.removeLast();
    return lines;
}

QStringList FreshGameLines()
{
    StartedGame started;
    return LinesWritten(started.game);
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
    // The written lines come first, then each control as picture/enabled/visible and the round
    // values a read can set.
    QStringList parts = LinesWritten(game);
    const Table& t = game.table;
    const GameState& s = game.state;
    const auto control = [](const Control& c) {
        return QStringLiteral("%1/%2/%3").arg(c.picture).arg(c.enabled).arg(c.visible);
    };
    for (int i = 1; i <= 5; ++i)
        parts << control(t.HandPos(i)) << control(t.Hold(i));
    for (const Control& digit : t.paidDigits)
        parts << control(digit);
    for (const Control& digit : t.creditsDigits)
        parts << control(digit);
    parts << control(t.Coins) << control(t.Deal) << control(t.Bet1) << control(t.MaxBet) << control(t.GameOver)
          << control(t.WinHighlight) << control(t.CoinHighlight) << control(t.imgDoubleUp) << control(t.GridLabel);
    parts << QString::number(s.round.vAmtPaid) << QString::number(s.bDoubleUpOffer) << QString::number(s.bDoubleUpPlay)
          << QString::number(s.iDeckBase) << QString::number(WildPictureOffset(s.round)) << QString::number(RoundRules(s.round).deucesWild())
          << QString::number(RoundRules(s.round).joker()) << QString::number(s.bDoubleUp) << QString::number(s.bSoundEffects)
          << QString::number(s.bChange) << QString::number(game.menus.OptionsMenu_SelectDeck.enabled);
    return parts.join(QLatin1Char('|'));
}

void ExpectFileRefused(const QStringList& lines, int error)
{
    // The validator and the reader are checked apart, the reader on a fresh game it did not
    // validate.
    EXPECT_FALSE(IsValidGameFileLines(lines));
    StartedGame t;
    const QString before = Snapshot(t.game);
    EXPECT_FALSE(ReadLines(t, lines));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("%1: %2").arg(error).arg(StandardErrorText(error)));
    EXPECT_EQ(Snapshot(t.game), before);
}

}  // namespace qn::test
