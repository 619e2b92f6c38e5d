// The file of saved pay tables: what it writes reads back; a hand-edited file keeps every table
// that reads whole, reports each damaged one once by name and line, and keeps its lines.

#include "files/SavedPayTablesFile.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

const HandTable kNineFive{{250, 0, 0, 0, 0, 50, 25, 9, 5, 4, 3, 2, 1}};

TEST(SavedPayTablesFile, WhatItWritesReadsBack)
{
    const std::vector<SavedPayTable> tables{{QStringLiteral("My 9/5 Jacks"), GameTypeWithId(u"jb96"), kNineFive},
                                            {QStringLiteral("Kicker"), GameTypeWithId(u"ddb96"),
                                             PayTableFor(GameTypeWithId(u"ddb96"))}};
    const QString text = SavedPayTablesText(tables, {});
    EXPECT_TRUE(text.contains(QStringLiteral("[My 9/5 Jacks]\nGame=jb96\nROYAL FLUSH=250\n")));
    const SavedTablesText read = ParseSavedPayTables(text);
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(read.tables.size(), 2u);
    EXPECT_EQ(read.tables[0].name, tables[0].name);
    EXPECT_EQ(read.tables[0].base, tables[0].base);
    EXPECT_EQ(read.tables[0].pays, kNineFive);
    EXPECT_EQ(read.tables[1].pays, tables[1].pays);
}

TEST(SavedPayTablesFile, ADamagedTableIsReportedByNameAndLineAndKept)
{
    const QString text = QStringLiteral(
        "stray\n"               // line 1: before any table
        "# notes\r\n"
        "[Good]\r\n"
        "Game=jb85\r\n"
        "ROYAL FLUSH=250\nSTRAIGHT FLUSH=50\nFOUR OF A KIND=25\nFULL HOUSE=8\nFLUSH=5\nSTRAIGHT=4\n"
        "THREE OF A KIND=3\nTWO PAIR=2\nJACKS OR BETTER=1\n"
        "[Bad pay]\n"           // line 14
        "Game=jb85\n"
        "ROYAL FLUSH=lots\n"    // line 16
        "[No game]\n"
        "Game=zz\n"             // line 18
        "[Short]\n"
        "Game=dw\n"
        "ROYAL FLUSH=250\n");   // line 21: the section ends without the other rows
    const SavedTablesText read = ParseSavedPayTables(text);
    ASSERT_EQ(read.tables.size(), 1u);
    EXPECT_EQ(read.tables[0].name, QStringLiteral("Good"));
    EXPECT_EQ(read.tables[0].pays, PayTableFor(GameTypeWithId(u"jb85")));
    ASSERT_EQ(read.problems.size(), 4);
    EXPECT_TRUE(read.problems[0].startsWith(QStringLiteral("line 1: "))) << read.problems[0].toStdString();
    EXPECT_TRUE(read.problems[1].startsWith(QStringLiteral("Bad pay, line 16: "))) << read.problems[1].toStdString();
    EXPECT_TRUE(read.problems[2].startsWith(QStringLiteral("No game, line 18: "))) << read.problems[2].toStdString();
    EXPECT_TRUE(read.problems[3].startsWith(QStringLiteral("Short, line 21: "))) << read.problems[3].toStdString();

    // Written again, the damaged sections stand as they were, before the good tables.
    const QString rewritten = SavedPayTablesText(read.tables, read.keptLines);
    EXPECT_TRUE(rewritten.contains(QStringLiteral("[Bad pay]\nGame=jb85\nROYAL FLUSH=lots\n")));
    EXPECT_TRUE(rewritten.contains(QStringLiteral("stray\n")));
    const SavedTablesText again = ParseSavedPayTables(rewritten);
    EXPECT_EQ(again.tables.size(), 1u);
    EXPECT_EQ(again.problems.size(), 4);
}

TEST(SavedPayTablesFile, PaysMustBeInRangeAndOneMustPay)
{
    const GameType jacks = GameTypeWithId(u"jb85");
    EXPECT_TRUE(PayTableProblem(jacks, kNineFive).isEmpty());
    HandTable none{};
    EXPECT_EQ(PayTableProblem(jacks, none), QStringLiteral("At least one hand must pay."));
    HandTable tooMuch = kNineFive;
    tooMuch[FullHouse] = kLargestPay + 1;
    EXPECT_FALSE(PayTableProblem(jacks, tooMuch).isEmpty());
    // Only the game's own rows count: a pay for a hand Jacks or Better never pays is no problem.
    HandTable other = kNineFive;
    other[FourDeuces] = -5;
    EXPECT_TRUE(PayTableProblem(jacks, other).isEmpty());
}

}  // namespace
}  // namespace qn::test
