// Every family's game file keeps its shape: the hand-count lines a game writes depend only on the
// categories of its own family, never on those another family adds, and they read back as written.

#include "GameFileFixture.h"

#include "files/GameFileRecord.h"
#include "play/SetGame.h"
#include "rules/GameVariants.h"

#include <gtest/gtest.h>
#include <set>

namespace qn::test {
namespace {

struct ShapeCase {
    const char* game;
    const char* fourLine;  // line 36, with category c counted c + 1 times
};

// One game of each family, and the split-four games beside a game of their family that does not
// split them.
const ShapeCase kShapes[] = {
    {"jb85", " 7 "},
    {"tob65", " 7 "},
    {"bpd96", " 7 "},
    {"ddb96", "7,14,15,16,17,18,19,20"},
    {"af85", "7,14,15,16,17,18,19,20"},
    {"dw", " 7 "},
    {"jp", " 7 "},
    {"ae85", "7,21,22"},
    {"djp", " 7 "},
};

TEST(GameFileShape, EachFamilyWritesAndReadsItsOwnCountLines)
{
    std::set<const GameFamily*> covered;
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.game);
        const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
        covered.insert(type->family);
        StartedGame written;
        ChooseGame(written.game, type);
        for (int i = 0; i < kHandCategoryCount; ++i)
            written.state.udtHandCount[static_cast<std::size_t>(i)] = i + 1;
        const QStringList lines = LinesWritten(written.game);
        const QStringList counts{" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", c.fourLine,
                                 " 8 ", " 9 ", " 10 ", " 11 ", " 12 ", " 13 "};
        ASSERT_GE(lines.size(), 42);
        EXPECT_EQ(lines.mid(29, 13), counts);

        StartedGame read;
        ASSERT_TRUE(ReadLines(read, lines));
        HandCounts expected{};
        for (int i = 0; i < kClassicCategoryCount; ++i)
            expected[static_cast<std::size_t>(i)] = i + 1;
        for (const QString& number : QString::fromLatin1(c.fourLine).split(QLatin1Char(',')))
            expected[static_cast<std::size_t>(number.trimmed().toInt() - 1)] = number.trimmed().toInt();
        EXPECT_EQ(read.state.udtHandCount, expected);
    }
    for (const GameVariant& v : AllGameVariants())
        if (v.savedFrom < 0)
            EXPECT_TRUE(covered.contains(v.family)) << v.id << ": its family has no row here";
}

}  // namespace
}  // namespace qn::test
