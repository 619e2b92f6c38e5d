// The Bankroll part of Game Analysis: a bad typed amount gives a message and starts nothing; a good
// question is worked out in the background for the chosen game at the analysis' coins, waiting for
// the perfect-play figures when they are not known yet; only the latest question is worked out and
// its answer shown, and nothing once the part is gone: a newer question or the part closing stops
// the work under way.

#include "stats/BankrollAnalysis.h"
#include "support/StatsTestGame.h"
#include "support/SteppedWork.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace qn::test {
namespace {

struct Asked {
    GameType type;
    int coins;
    double returnRate;
    int64_t credits;
    int hands;
};

struct BankrollGame : StatsGame {
    SteppedWork work;
    std::vector<Asked> asked;
    std::vector<BankrollView> shown;
    std::unique_ptr<BankrollQuestion> question;

    BankrollGame() : StatsGame("dw")
    {
        game.trainer.background = &work;
        game.trainer.analyser = [](GameType, int coins) { return PerfectPlay{1.0 + coins / 100.0, {}, 5.0}; };
        game.trainer.bankroll.maxHands = 1000;
        game.trainer.bankroll.figures = [this](GameType type, int coins, const PerfectPlay& play, int64_t credits,
                                               int hands, std::stop_token stop) -> std::optional<BankrollFigures> {
            if (stop.stop_requested())  // as the real work does before its first hand
                return std::nullopt;
            asked.push_back({type, coins, play.returnRate, credits, hands});
            return BankrollFigures{0.0123 * static_cast<double>(hands) / 100, {{0.01, 4000}, {0.05, 3000}, {0.5, 1500}}};
        };
        question = std::make_unique<BankrollQuestion>(game.state.round, game.trainer,
                                                      [this](const BankrollView& view) { shown.push_back(view); });
    }
};

struct TypedCase {
    const char* credits;
    const char* hands;
    const char* message;
};

TEST(BankrollQuestion, ABadAmountGivesAMessageAndStartsNothing)
{
    const QString creditsMessage = QStringLiteral("Type the starting credits as a whole number of at least 5.");
    const QString handsMessage = QStringLiteral("Type the number of hands as a whole number from 1 to 1,000.");
    const TypedCase cases[] = {{"", "100", "credits"},    {"ten", "100", "credits"}, {"-50", "100", "credits"},
                               {"4", "100", "credits"},   {"1e3", "100", "credits"}, {"12.5", "100", "credits"},
                               {"99999999999999999999", "100", "credits"},         {"100", "", "hands"},
                               {"100", "0", "hands"},     {"100", "1001", "hands"},  {"100", "2.5", "hands"}};
    for (const TypedCase& c : cases) {
        BankrollGame t;
        t.question->Ask(QString::fromLatin1(c.credits), QString::fromLatin1(c.hands));
        ASSERT_EQ(t.shown.size(), 1u) << c.credits << " / " << c.hands;
        EXPECT_EQ(t.shown[0].message, QLatin1String(c.message) == QLatin1String("credits") ? creditsMessage : handsMessage)
            << c.credits << " / " << c.hands;
        EXPECT_TRUE(t.shown[0].lines.isEmpty());
        EXPECT_EQ(t.work.Waiting(), 0u);
    }
}

TEST(BankrollQuestion, WaitsForTheFiguresThenWorksItOutInTheBackground)
{
    BankrollGame t;
    t.state.round.iCoinsBet = 3;
    t.question->Ask(QStringLiteral(" 10,000 "), QStringLiteral("200"));
    EXPECT_EQ(t.shown.back().message, QStringLiteral("Waiting for the perfect-play figures\u2026"));
    t.work.Step();  // the perfect-play figures arrive
    EXPECT_TRUE(t.asked.empty());
    t.question->FiguresArrived();
    EXPECT_EQ(t.shown.back().message, QStringLiteral("Working it out\u2026"));
    ASSERT_EQ(t.work.Waiting(), 1u);
    t.work.Step();
    ASSERT_EQ(t.asked.size(), 1u);
    EXPECT_EQ(t.asked[0].type, GameTypeWithId(u"dw"));
    EXPECT_EQ(t.asked[0].coins, 3);
    EXPECT_DOUBLE_EQ(t.asked[0].returnRate, 1.03);
    EXPECT_EQ(t.asked[0].credits, 10000);
    EXPECT_EQ(t.asked[0].hands, 200);
    EXPECT_TRUE(t.shown.back().message.isEmpty());
    EXPECT_EQ(t.shown.back().lines,
              QStringList({QStringLiteral("Chance of going broke: 2.4600%"),
                           QStringLiteral("Credits for at most a 1% chance: 4,000"),
                           QStringLiteral("Credits for at most a 5% chance: 3,000"),
                           QStringLiteral("Credits for at most a 50% chance: 1,500")}));
    // Once the figures are known a question goes straight to the background.
    t.question->FiguresArrived();
    EXPECT_EQ(t.work.Waiting(), 0u);
    t.question->Ask(QStringLiteral("500"), QStringLiteral("100"));
    EXPECT_EQ(t.work.Waiting(), 1u);
}

TEST(BankrollQuestion, ShowsOnlyTheLatestAnswerAndNoneOnceGone)
{
    BankrollGame t;
    t.question->Ask(QStringLiteral("100"), QStringLiteral("10"));
    t.work.Step();  // the figures
    t.question->FiguresArrived();
    t.question->Ask(QStringLiteral("100"), QStringLiteral("100"));
    t.work.RunAll();
    ASSERT_EQ(t.asked.size(), 1u);  // the first question was not worked out
    EXPECT_EQ(t.asked[0].hands, 100);
    EXPECT_EQ(t.shown.back().lines.value(0), QStringLiteral("Chance of going broke: 1.2300%"));

    t.question->Ask(QStringLiteral("100"), QStringLiteral("50"));
    const std::size_t shownBefore = t.shown.size();
    t.question.reset();
    t.work.RunAll();
    EXPECT_EQ(t.asked.size(), 1u);
    EXPECT_EQ(t.shown.size(), shownBefore);

    // An answer under way when the part closes is dropped when it comes back.
    BankrollGame u;
    u.question->Ask(QStringLiteral("100"), QStringLiteral("10"));
    u.work.Step();
    bool stoppedOnClose = false;
    u.game.trainer.bankroll.figures = [&u, &stoppedOnClose](GameType, int, const PerfectPlay&, int64_t, int,
                                                            std::stop_token stop) -> std::optional<BankrollFigures> {
        EXPECT_FALSE(stop.stop_requested());
        u.question.reset();  // the part closes while the figures are being made
        stoppedOnClose = stop.stop_requested();
        return std::nullopt;
    };
    u.question->FiguresArrived();
    const std::size_t shownThen = u.shown.size();
    u.work.Step();
    EXPECT_TRUE(stoppedOnClose);
    EXPECT_EQ(u.shown.size(), shownThen);
}

TEST(BankrollQuestion, ANewerQuestionStopsTheOneUnderWay)
{
    BankrollGame t;
    t.question->Ask(QStringLiteral("100"), QStringLiteral("10"));
    t.work.Step();  // the figures
    t.question->FiguresArrived();
    std::vector<bool> stopped;
    t.game.trainer.bankroll.figures = [&](GameType, int, const PerfectPlay&, int64_t, int hands,
                                          std::stop_token stop) -> std::optional<BankrollFigures> {
        if (stopped.empty())  // asked again while the first is being worked out
            t.question->Ask(QStringLiteral("100"), QStringLiteral("20"));
        stopped.push_back(stop.stop_requested());
        return BankrollFigures{static_cast<double>(hands) / 100, {}};
    };
    t.question->Ask(QStringLiteral("100"), QStringLiteral("10"));
    t.work.RunAll();
    EXPECT_EQ(stopped, std::vector<bool>({true, false}));
    EXPECT_EQ(t.shown.back().lines.value(0), QStringLiteral("Chance of going broke: 20.0000%"));
}

}  // namespace
}  // namespace qn::test
