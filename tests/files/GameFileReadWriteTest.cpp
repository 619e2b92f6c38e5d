// A game written to a file and read back is the same game; reading follows the file's order of
// steps (the game switch clears the table after the buttons and holds), and a file that cannot be
// read whole leaves the game as it was with one message.

#include "GameFileFixture.h"

#include "engine/GameError.h"
#include "engine/MenuStates.h"
#include "engine/TableLayout.h"
#include "files/GameFile.h"
#include "files/GameFileRecord.h"
#include "shell/OptionsMenu.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

const QString kTitle = QStringLiteral("Open or Save Game");

// Every field the file holds away from its start value: Joker Poker, blue deck, Double Up and
// sound off, credits past the four meter digits, statistics past 32 bits.
void PlayJokerPoker(StartedGame& t)
{
    GameState& s = t.state;
    Menus& m = t.game.menus;
    ChooseGame(t.game, GameType::JokerPoker);
    m.OptionsMenu_DoubleUp.checked = false;
    m.OptionsMenu_SelectDeck_BlueDeck.checked = true;
    m.OptionsMenu_SelectDeck_RedDeck.checked = false;
    m.OptionsMenu_SoundEffects.checked = false;
    s.iDefaultPoints = 200;
    const int16_t hand[] = {0, 14, 27, 40, 52};
    for (int i = 1; i <= 5; ++i)
        s.iHand(i) = hand[i - 1];
    s.vPoints = 12345;
    s.vAmtPlayed = 5000000000;
    s.vAmtAdded = 777;
    t.table.Deal.enabled = true;
    s.iCoinsBet = 3;
    t.table.Bet1.enabled = true;
    s.vAmtPaid = 40;
    t.table.MaxBet.enabled = false;
    t.table.Hold(1).enabled = true;
    s.vHandsPlayed = 1001;
    s.vHandsWon = 456;
    s.vAmtWon = 3210;
    s.bHeld(1) = s.bHeld(3) = true;
    s.udtHandCount = HandTable{1, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, -3, 32767};
    s.bChange = true;
}

const QStringList kJokerPokerLines{
    "GamePlay=JokerPoker", "DoubleUp=False", "WhatDeck=Blue", "SoundEff=False", "DefPoint=200",
    "CurrHand=0,14,27,40,52", "CurScore=12345", "5000000000", "777", "2", "True", "Deal", "3", "True",
    "Won 40", "False", "True", "Hold All", "", "", "True", "1001", "456", "3210", "True", "False", "True",
    "False", "False", " 1 ", " 0 ", " 0 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", "-3 ",
    " 32767 ",
};

class GameFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString WriteLines(const QStringList& lines, const QString& name = QStringLiteral("game.qn2")) const
    {
        WriteWholeFile(PathOf(name), FileText(lines));
        return PathOf(name);
    }

private:
    QTemporaryDir dir_;
};

// The reader alone, without the validator in front.
bool ReadLines(StartedGame& t, const QStringList& lines)
{
    QBuffer buffer;
    buffer.setData(FileText(lines));
    buffer.open(QIODevice::ReadOnly);
    return ReadGameFrom(t.game, buffer);
}

QStringList WithLine(QStringList lines, int line, const QString& text)
{
    lines[line - 1] = text;
    return lines;
}

QList<int> Pictures(const OneBased<Control, 5>& controls)
{
    QList<int> pictures;
    for (const Control& c : controls)
        pictures << c.picture;
    return pictures;
}

QString MeterText(const Table& t)
{
    QString digits;
    for (const Control& c : t.Paid)
        digits += QString::number(c.picture - pic::DigitZero);
    return digits;
}

QString CreditsText(const Table& t)
{
    QString digits;
    for (const Control& c : t.creditsDigits)
        digits += QString::number(c.picture - pic::DigitZero);
    return digits;
}

TEST_F(GameFileTest, WritesTheDocumentedLines)
{
    StartedGame t;
    PlayJokerPoker(t);
    const QString path = PathOf(QStringLiteral("written.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, 2));
    EXPECT_EQ(ReadWholeFile(path), FileText(kJokerPokerLines));
    EXPECT_FALSE(t.state.bChange);
    EXPECT_FALSE(t.table.busy);
    EXPECT_TRUE(t.host.messages.empty());

    // Writing again replaces the file without asking.
    t.state.vPoints = 5;
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, 2));
    EXPECT_EQ(FileLines(ReadWholeFile(path)).at(6), QStringLiteral("CurScore=5"));
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, WritesTheFirstCheckedGameInTheWritersOrder)
{
    struct Case {
        std::vector<GameType> checked;
        const char* line;
    };
    for (const Case& c : {Case{{GameType::JokerPoker, GameType::DeucesWild}, "GamePlay=DeucesWild"},
                          Case{{GameType::JokerPoker, GameType::JacksOrBetter96}, "GamePlay=JacksOrBetter96"},
                          Case{{GameType::JacksOrBetter96, GameType::JacksOrBetter85}, "GamePlay=JacksOrBetter"},
                          Case{{GameType::JokerPoker}, "GamePlay=JokerPoker"}}) {
        StartedGame t;
        for (GameType type : kAllGameTypes)
            GameMenuItem(t.game.menus, type).checked = false;
        for (GameType type : c.checked)
            GameMenuItem(t.game.menus, type).checked = true;
        EXPECT_EQ(GameFileLinesOf(t.game).at(0), QString::fromLatin1(c.line));
    }
}

TEST_F(GameFileTest, RoundTripOfEveryField)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QString path = PathOf(QStringLiteral("round.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(written.game, path, 2));
    ASSERT_TRUE(IsValidGameFile(written.game, path));

    StartedGame read;
    ChooseGame(read.game, GameType::JokerPoker);
    read.state.iGameState = kNoHandInProgress;
    read.state.bChange = true;
    ASSERT_TRUE(OpenOrSaveFile(read.game, path, 1));
    EXPECT_TRUE(read.host.messages.empty());

    // Every line comes back but line 15: reading shows the win on the meter, not in vAmtPaid.
    QStringList expected = kJokerPokerLines;
    expected[14] = QStringLiteral("Won 0");
    EXPECT_EQ(GameFileLinesOf(read.game), expected);

    const GameState& s = read.state;
    const Table& t = read.table;
    EXPECT_FALSE(s.bChange);
    EXPECT_FALSE(t.busy);
    EXPECT_EQ(s.iDeckBase, 200);
    EXPECT_TRUE(s.bJokerPoker);
    EXPECT_FALSE(s.bDoubleUp);
    EXPECT_FALSE(s.bSoundEffects);
    EXPECT_EQ(t.Deal.picture, pic::DealNormal);
    EXPECT_EQ(t.Bet1.picture, pic::Bet1Normal);
    EXPECT_EQ(t.MaxBet.picture, pic::MaxBetDisabled);
    EXPECT_EQ(Pictures(t.Hold), (QList<int>{6103, 6102, 6103, 6102, 6102}));
    EXPECT_EQ(Pictures(t.HandPos), (QList<int>{253, 214, 227, 240, 252}));  // blue deck, Joker 253
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(t.HandPos(i).enabled) << i;
        EXPECT_TRUE(t.Hold(i).enabled) << i;
    }
    EXPECT_EQ(MeterText(t), QStringLiteral("0040"));
    EXPECT_EQ(t.Coins.picture, pic::DigitZero + 3);
    EXPECT_EQ(CreditsText(t), QStringLiteral("12345"));
    EXPECT_FALSE(t.GameOver.visible);
    EXPECT_FALSE(t.WinHighlight.visible);
    EXPECT_FALSE(t.CoinHighlight.visible);
}

TEST_F(GameFileTest, AGameBeforeTheFirstDealHasNoCardsBothWays)
{
    StartedGame fresh;
    const QString path = PathOf(QStringLiteral("fresh.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(fresh.game, path, 2));
    const QStringList lines = FileLines(ReadWholeFile(path));
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines.at(5), QStringLiteral("CurrHand=0,0,0,0,0"));
    EXPECT_TRUE(IsValidGameFile(fresh.game, path));

    StartedGame dealt;
    for (int i = 1; i <= 5; ++i)
        dealt.state.iHand(i) = static_cast<int16_t>(i + 20);
    ASSERT_TRUE(OpenOrSaveFile(dealt.game, path, 1));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(dealt.state.iHand(i), 99) << i;
    EXPECT_EQ(Pictures(dealt.table.HandPos), (QList<int>{100, 100, 100, 100, 100}));

    // A hand that is part cleared is no hand of cards either.
    dealt.state.iHand(3) = 7;
    EXPECT_EQ(GameFileLinesOf(dealt.game).at(5), QStringLiteral("CurrHand=0,0,0,0,0"));
}

TEST_F(GameFileTest, AVersionOneFileKeepsTheHandCounts)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QStringList lines = GameFileLinesOf(written.game);

    const HandTable before{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    StartedGame t;
    t.state.udtHandCount = before;
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(lines.mid(0, 29), QStringLiteral("old.qto")), 1));
    EXPECT_EQ(t.state.udtHandCount, before);
    EXPECT_EQ(t.state.vHandsPlayed, 1001);
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(lines), 1));
    EXPECT_EQ(t.state.udtHandCount, written.state.udtHandCount);
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, AnotherGameTypeClearsTheTableTheSameTypeShowsTheFile)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QString path = WriteLines(GameFileLinesOf(written.game));

    StartedGame other;  // plays Jacks or Better 8/5
    ASSERT_TRUE(OpenOrSaveFile(other.game, path, 1));
    EXPECT_TRUE(other.game.menus.OptionsMenu_JokerPoker.checked);
    EXPECT_FALSE(other.game.menus.OptionsMenu_JacksOrBetter.checked);
    EXPECT_TRUE(other.state.bJokerPoker);
    EXPECT_EQ(other.table.GridLabel.picture, 5000);
    EXPECT_EQ(MeterText(other.table), QStringLiteral("0000"));
    EXPECT_EQ(other.table.Coins.picture, pic::DigitZero);
    EXPECT_EQ(Pictures(other.table.Hold), (QList<int>{6102, 6102, 6102, 6102, 6102}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(other.state.bHeld(i)) << i;
    EXPECT_EQ(Pictures(other.table.HandPos), (QList<int>{253, 214, 227, 240, 252}));
    EXPECT_FALSE(other.state.bChange);  // although the switch marked it changed

    StartedGame same;
    ChooseGame(same.game, GameType::JokerPoker);
    ASSERT_TRUE(OpenOrSaveFile(same.game, path, 1));
    EXPECT_EQ(MeterText(same.table), QStringLiteral("0040"));
    EXPECT_EQ(same.table.Coins.picture, pic::DigitZero + 3);
    EXPECT_EQ(Pictures(same.table.Hold), (QList<int>{6103, 6102, 6103, 6102, 6102}));
}

TEST_F(GameFileTest, AHandInProgressInTheFileRefusesTheGameSwitch)
{
    StartedGame written;
    PlayJokerPoker(written);
    StartedGame t;
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(WithLine(GameFileLinesOf(written.game), 10, "1")), 1));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Please finish the current hand before changing games."));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Options"));
    EXPECT_TRUE(t.game.menus.OptionsMenu_JacksOrBetter.checked);
    EXPECT_EQ(t.state.iGameState, kDrawPending);
    EXPECT_EQ(Pictures(t.table.Hold), (QList<int>{6103, 6102, 6103, 6102, 6102}));
}

TEST_F(GameFileTest, EveryLineEndingReadsTheSameGame)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QByteArray crlf = FileText(GameFileLinesOf(written.game));
    QString expected;
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        QByteArray text = crlf;
        text.replace("\r\n", ending);
        const QString path = PathOf(QStringLiteral("ending.qn2"));
        WriteWholeFile(path, text);
        StartedGame t;
        ASSERT_TRUE(OpenOrSaveFile(t.game, path, 1)) << ending;
        if (expected.isEmpty())
            expected = Snapshot(t.game);
        EXPECT_EQ(Snapshot(t.game), expected);
    }
}

TEST_F(GameFileTest, TextThatIsNoNumberReadsAsItsLeadingNumber)
{
    StartedGame t;
    QStringList lines = FreshGameLines();
    lines[7] = QStringLiteral("12abc");
    lines[8] = QStringLiteral("abc");
    lines[21] = QStringLiteral("1e300");
    lines[22] = QStringLiteral(" 4 5");
    lines[23] = QStringLiteral("-1e300");
    ASSERT_TRUE(IsValidGameFileText(FileText(lines)));
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(t.state.vAmtPlayed, 12);
    EXPECT_EQ(t.state.vAmtAdded, 0);
    EXPECT_EQ(t.state.vHandsPlayed, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(t.state.vHandsWon, 45);
    EXPECT_EQ(t.state.vAmtWon, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, CreditsAreNotCapped)
{
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 7, "CurScore=12000")));
    EXPECT_EQ(t.state.vPoints, 12000);
    EXPECT_EQ(CreditsText(t.table), QStringLiteral("12000"));
}

TEST_F(GameFileTest, DefaultCreditsRoundAndSmallOnesBecomeEighty)
{
    struct Case {
        const char* line;
        int16_t points;
    };
    for (const Case& c : {Case{"DefPoint=40", 40}, Case{"DefPoint=4.6", 5}, Case{"DefPoint=4.4", 80},
                          Case{"DefPoint=2.5", 80}, Case{"DefPoint=-100", 80}, Case{"DefPoint=", 80},
                          Case{"DefPoint=1000", 1000}}) {
        StartedGame t;
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 5, QString::fromLatin1(c.line)))) << c.line;
        EXPECT_EQ(t.state.iDefaultPoints, c.points) << c.line;
    }
}

TEST_F(GameFileTest, ThePaidMeterShowsTheWonLine)
{
    struct Case {
        const char* line;
        const char* meter;
    };
    for (const Case& c : {Case{"Won 40", "0040"}, Case{"won 40", "0040"}, Case{"WON 9999.9", "9999"},
                          Case{"Wonder", "0000"}, Case{"Won", "0000"}, Case{"Paid 40", "0000"},
                          Case{"Won 12ab", "0012"}}) {
        StartedGame t;
        ChooseGame(t.game, GameType::JacksOrBetter85);  // already chosen: the meter stays as read
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 15, QString::fromLatin1(c.line)))) << c.line;
        EXPECT_EQ(MeterText(t.table), QString::fromLatin1(c.meter)) << c.line;
        EXPECT_EQ(t.state.vAmtPaid, 0);
    }
}

TEST_F(GameFileTest, HeldLinesReadTrueOrHeldInAnyCase)
{
    QStringList lines = FreshGameLines();
    const char* held[] = {"held", "TRUE", "tRuE", "-1", "Yes"};
    for (int i = 0; i < 5; ++i)
        lines[24 + i] = QString::fromLatin1(held[i]);
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(Pictures(t.table.Hold), (QList<int>{6103, 6103, 6103, 6102, 6102}));
    EXPECT_TRUE(t.state.bHeld(3));
    EXPECT_FALSE(t.state.bHeld(4));
}

TEST_F(GameFileTest, ButtonsTakeTheirStateAndPicture)
{
    struct Case {
        const char* dealEnabled;
        const char* dealLine;
        int dealPicture;
        const char* otherEnabled;  // Bet 1 and Play Max
        int bet1Picture;
        int maxBetPicture;
    };
    for (const Case& c : {Case{"True", "Deal", 6012, "True", 6006, 6009}, Case{"False", "Deal", 6011, "0", 6005, 6008},
                          Case{"true", "Draw", 6015, "-1", 6006, 6009}, Case{"0", "deal", 6014, "false", 6005, 6008}}) {
        QStringList lines = FreshGameLines();
        lines[10] = QString::fromLatin1(c.dealEnabled);
        lines[11] = QString::fromLatin1(c.dealLine);
        lines[13] = lines[15] = QString::fromLatin1(c.otherEnabled);
        StartedGame t;
        ASSERT_TRUE(ReadLines(t, lines));
        EXPECT_EQ(t.table.Deal.picture, c.dealPicture) << c.dealLine;
        EXPECT_EQ(t.table.Deal.enabled, c.dealPicture == 6012 || c.dealPicture == 6015);
        EXPECT_EQ(t.table.Bet1.picture, c.bet1Picture);
        EXPECT_EQ(t.table.MaxBet.picture, c.maxBetPicture);
        EXPECT_EQ(t.table.Bet1.enabled, c.bet1Picture == 6006);
        EXPECT_EQ(t.table.MaxBet.enabled, c.bet1Picture == 6006);
    }
}

TEST_F(GameFileTest, CardsShowByTheCardRuleOfTheFilesGame)
{
    QStringList lines = FreshGameLines();
    lines[0] = QStringLiteral("GamePlay=DeucesWild");
    lines[5] = QStringLiteral("CurrHand=2,15,1.4,0,52abc");
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{302, 315, 101, 153, 152}));
    EXPECT_EQ(t.state.iHand(3), 1);
    EXPECT_EQ(t.state.iHand(5), 52);
}

TEST_F(GameFileTest, SoundFollowsTheFileOnlyWithAWaveDevice)
{
    struct Case {
        int devices;
        bool checkedBefore;
        const char* line;
        bool checkedAfter;
        bool soundAfter;
    };
    for (const Case& c : {Case{1, true, "SoundEff=False", false, false}, Case{1, false, "SoundEff=True", true, true},
                          Case{0, true, "SoundEff=False", true, false}, Case{0, false, "SoundEff=True", false, false}}) {
        StartedGame t;
        t.host.waveDevices = c.devices;
        t.game.menus.OptionsMenu_SoundEffects.checked = c.checkedBefore;
        t.state.bSoundEffects = true;
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 4, QString::fromLatin1(c.line))));
        EXPECT_EQ(t.game.menus.OptionsMenu_SoundEffects.checked, c.checkedAfter) << c.devices << c.line;
        EXPECT_EQ(t.state.bSoundEffects, c.soundAfter) << c.devices << c.line;
    }
}

TEST_F(GameFileTest, DoubleUpAndDeckFollowTheFile)
{
    StartedGame t;
    QStringList lines = FreshGameLines();
    lines[1] = QStringLiteral("DoubleUp=False");
    lines[2] = QStringLiteral("WhatDeck=Blue");
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_FALSE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_FALSE(t.state.bDoubleUp);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{200, 200, 200, 200, 200}));

    lines[1] = QStringLiteral("DoubleUp=True");
    lines[2] = QStringLiteral("WhatDeck=Red");
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_TRUE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_TRUE(t.state.bDoubleUp);
    EXPECT_EQ(t.state.iDeckBase, 100);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
}

TEST_F(GameFileTest, ReadingEndsADoubleUpOnTheTable)
{
    StartedGame t;
    t.state.bDoubleUpOffer = true;
    t.state.bDoubleUpPlay = true;
    t.table.imgDoubleUp.visible = true;
    EnableDoubleUpMenus(t.game.menus, false);
    ASSERT_TRUE(ReadLines(t, FreshGameLines()));
    EXPECT_FALSE(t.state.bDoubleUpOffer);
    EXPECT_FALSE(t.state.bDoubleUpPlay);
    EXPECT_FALSE(t.table.imgDoubleUp.visible);
    for (const MenuItem* item : {&t.game.menus.OptionsMenu_DeucesWild, &t.game.menus.OptionsMenu_SelectDeck,
                                 &t.game.menus.AddCreditsMenu, &t.game.menus.GameMenu_SaveGameAs})
        EXPECT_TRUE(item->enabled) << item->caption.toStdString();
}

TEST_F(GameFileTest, AFileThatDoesNotConvertLeavesTheGameAsItWas)
{
    struct Case {
        int line;  // 0: cut the file to `text` lines instead
        const char* text;
        int error;
    };
    for (const Case& c : {Case{30, "x", err::TypeMismatch}, Case{42, "40000", err::Overflow},
                          Case{13, "6", err::Overflow}, Case{13, "-1", err::Overflow},
                          Case{10, "3", err::Overflow}, Case{10, "Deal", err::TypeMismatch},
                          Case{7, "CurScore=-5", err::Overflow}, Case{15, "Won 10000", err::Overflow},
                          Case{15, "won -1", err::Overflow}, Case{6, "CurrHand=1,2,3,4", err::InvalidProcedureCall},
                          Case{6, "CurrHand=1,2,3,4,53", err::Overflow}, Case{5, "DefPoint=1e9", err::Overflow},
                          Case{17, "maybe", err::TypeMismatch}, Case{21, "", err::TypeMismatch},
                          Case{0, "35", err::InputPastEndOfFile}, Case{0, "28", err::InputPastEndOfFile},
                          Case{0, "0", err::InputPastEndOfFile}}) {
        StartedGame written;
        PlayJokerPoker(written);
        QStringList lines = GameFileLinesOf(written.game);
        if (c.line == 0)
            lines = lines.mid(0, QString::fromLatin1(c.text).toInt());
        else
            lines[c.line - 1] = QString::fromLatin1(c.text);
        const QString path = WriteLines(lines);

        StartedGame t;
        t.state.bChange = true;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, path, 1)) << c.line << " " << c.text;
        ASSERT_EQ(t.host.messages.size(), 1u) << c.line << " " << c.text;
        const ShownMessage& m = t.host.messages[0];
        EXPECT_EQ(m.text, QStringLiteral("%1: %2").arg(c.error).arg(StandardErrorText(c.error)))
            << c.line << " " << c.text;
        EXPECT_EQ(m.title, kTitle);
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(Snapshot(t.game), before) << c.line << " " << c.text;
        EXPECT_FALSE(t.table.busy);
    }
}

TEST_F(GameFileTest, AFileThatCannotBeReadIsReported)
{
    struct Case {
        QString path;
        const char* message;
    };
    for (const Case& c : {Case{PathOf(QStringLiteral("missing.qn2")), "53: File not found"},
                          Case{QStringLiteral("/dev/zero"), "62: Input past end of file"},
                          Case{PathOf(QString()), "75: Path/File access error"}}) {
        StartedGame t;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, c.path, 1)) << c.path.toStdString();
        ASSERT_EQ(t.host.messages.size(), 1u);
        EXPECT_EQ(t.host.messages[0].text, QString::fromLatin1(c.message)) << c.path.toStdString();
        EXPECT_EQ(t.host.messages[0].title, kTitle);
        EXPECT_EQ(Snapshot(t.game), before);
        EXPECT_FALSE(IsValidGameFile(t.game, c.path));
    }
}

TEST_F(GameFileTest, AnyOtherModeIsAnInvalidParameter)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QString path = WriteLines(GameFileLinesOf(written.game));
    const QByteArray file = ReadWholeFile(path);
    for (int16_t mode : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
        StartedGame t;
        t.state.bChange = true;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, path, mode));
        ASSERT_EQ(t.host.messages.size(), 1u) << mode;
        EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter."));
        EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(t.host.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(t.host.messages[0].title, QStringLiteral("OpenOrSaveFile"));
        EXPECT_EQ(Snapshot(t.game), before);
        EXPECT_EQ(ReadWholeFile(path), file);
    }
}

}  // namespace
}  // namespace qn::test
