// Every game record is complete and agrees with everything derived from it: its names are its own,
// its pictures exist and paint, every hand its family deals is paid by a row or named as unpaid,
// every row has a name and a statistics row, and menus, orders, settings and files find it.

#include "app/HandsDefined.h"
#include "art/PicturePainter.h"
#include "files/SettingsEntries.h"
#include "play/SetGame.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "table/PictureCatalogue.h"
#include "tools/HandAnalyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qn::test {
namespace {

std::vector<const char* GameVariant::*> NameFields()
{
    return {&GameVariant::id, &GameVariant::fileName, &GameVariant::statsName, &GameVariant::menuCaption,
            &GameVariant::settingsKey};
}

TEST(GameVariants, NamesAndPicturesBelongToOneGameEach)
{
    for (const auto field : NameFields()) {
        std::set<QString> seen;
        for (const GameVariant& game : AllGameVariants())
            if (game.*field) {  // only the first games have check-mark keys of their own
                EXPECT_TRUE(seen.insert(QString::fromUtf8(game.*field).toLower()).second)
                    << "shared name " << game.*field;
            }
    }
    std::set<int> pictures;
    for (const GameVariant& game : AllGameVariants()) {
        EXPECT_TRUE(pictures.insert(game.layout.payTablePicture).second) << game.id;
        for (int coins = 1; coins <= 5; ++coins)
            EXPECT_TRUE(pictures.insert(game.layout.coinColumnBase + coins).second) << game.id;
    }
}

TEST(GameVariants, ThePayTablePicturesExistAndPaint)
{
    for (const GameVariant& game : AllGameVariants()) {
        const GameLayout& layout = game.layout;
        std::vector<int> numbers{layout.payTablePicture, layout.labelLeftPicture};
        if (layout.labelRightPicture != 0)
            numbers.push_back(layout.labelRightPicture);
        for (int coins = 1; coins <= 5; ++coins)
            numbers.push_back(layout.coinColumnBase + coins);
        for (const PayRow& row : game.rows)
            numbers.push_back(row.labelPicture);
        for (int number : numbers) {
            SCOPED_TRACE(testing::Message() << game.id << " picture " << number);
            ASSERT_TRUE(PictureSize(number).has_value());
            EXPECT_TRUE(AllPictureNumbers().contains(number));
            EXPECT_EQ(RenderPicture(number).size(), *PictureSize(number));
        }
    }
}

TEST(GameVariants, EveryRowIsNamedPaidAndCounted)
{
    for (GameType type : AllGameTypes()) {
        SCOPED_TRACE(type->id);
        ASSERT_FALSE(type->rows.empty());
        std::set<int> tops;
        for (const PayRow& row : type->rows) {
            EXPECT_GT(type->pays[row.category], 0) << row.handName;
            EXPECT_FALSE(QString::fromLatin1(row.handName).isEmpty());
            EXPECT_EQ(HandName(row.labelPicture), QLatin1String(row.handName))
                << "another game prints label " << row.labelPicture << " differently";
            EXPECT_TRUE(tops.insert(row.top).second) << row.handName;
            const auto& stats = type->statsRows;
            EXPECT_EQ(std::count_if(stats.begin(), stats.end(),
                                    [&row](const StatsRow& s) { return s.category == row.category; }),
                      1)
                << row.handName << " has no statistics row";
        }
        EXPECT_EQ(type->statsRows.size(), type->rows.size());
    }
}

TEST(GameVariants, EveryHandAFamilyDealsIsPaidOrNamedUnpaid)
{
    std::map<const GameFamily*, GameType> families;
    for (GameType type : AllGameTypes())
        families.emplace(type->family, type);
    for (const auto& [family, type] : families) {
        SCOPED_TRACE(family->id);
        const RankCounts counts = DealFrequencies(type);
        for (int code = 0; code < static_cast<int>(counts.size()); ++code) {
            if (counts[static_cast<std::size_t>(code)] == 0)
                continue;
            const bool unpaid = std::find(family->unpaidCodes.begin(), family->unpaidCodes.end(), code) !=
                                family->unpaidCodes.end();
            for (GameType game : AllGameTypes()) {
                if (game->family == family) {
                    EXPECT_NE(PayRowFor(game, code).has_value(), unpaid) << game->id << " code " << code;
                }
            }
        }
    }
}

TEST(GameVariants, MenusOrdersSettingsAndFilesFindEveryGame)
{
    const std::vector<GameType> all = AllGameTypes();
    std::vector<GameType> startUp = StartUpGameOrder();
    ASSERT_EQ(startUp.size(), all.size());
    std::sort(startUp.begin(), startUp.end());
    EXPECT_EQ(startUp, all);
    EXPECT_EQ(Menus().OptionsMenu_Games.size(), all.size());

    for (GameType type : all) {
        SCOPED_TRACE(type->id);
        EXPECT_EQ(GameTypeFromId(QString::fromLatin1(type->id).toUpper()), type);
        EXPECT_EQ(GameTypeOfFileName(GameFileName(type)), type);
        EXPECT_FALSE(HandsDefinedText(type).isEmpty());

        TestGame t;
        SetGame(t.game, type);
        EXPECT_TRUE(GameMenuItem(t.game.menus, type).caption.startsWith(QLatin1String(type->menuCaption) + QLatin1Char('\t')));
        EXPECT_EQ(CheckedGameType(t.game.menus, StartUpGameOrder()), type);
        SaveGetRegEntries(t.game.host, t.game.menus, t.game.state, t.game.table, kSaveSettings);
        TestGame restarted;
        restarted.host.settings = t.host.settings;
        SaveGetRegEntries(restarted.game.host, restarted.game.menus, restarted.game.state, restarted.game.table,
                          kLoadSettings);
        EXPECT_EQ(CheckedGameType(restarted.game.menus, StartUpGameOrder()), type);
        EXPECT_TRUE(HandsDefinedTitle(type).endsWith(QString::fromUtf8(type->handsDefinedName)));

        ChooseGame(restarted.game, type == all.front() ? all.back() : all.front());
        ChooseGame(restarted.game, type);
        EXPECT_EQ(restarted.game.state.round.udtPayTable, type->pays);
        EXPECT_EQ(restarted.game.table.GridLabel.picture, type->layout.payTablePicture);
    }
}

}  // namespace
}  // namespace qn::test
