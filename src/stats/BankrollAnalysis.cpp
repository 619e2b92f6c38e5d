#include "stats/BankrollAnalysis.h"

#include "play/Round.h"
#include "play/TrainerState.h"
#include "ports/BackgroundWork.h"
#include "rules/TextNumbers.h"
#include "stats/GameStats.h"

#include <QLocale>
#include <cstdint>
#include <exception>

namespace qn {

struct BankrollQuestion::Shared {
    std::function<void(const BankrollView&)> show;  // touched on the window's thread only
    // The number of the latest question: only its answer is shown.
    int asked = 0;
};

namespace {

BankrollView Message(const QString& text)
{
    return BankrollView{text, {}};
}

// A whole number from `least` to `most`, as typed: blanks around it and comma thousands allowed.
std::optional<int64_t> TypedCount(const QString& text, int64_t least, int64_t most)
{
    bool isNumber = false;
    const qlonglong value = QLocale::c().toLongLong(text.trimmed(), &isNumber);
    if (!isNumber || value < least || value > most)
        return std::nullopt;
    return value;
}

QString PercentText(double chance)
{
    return QString::number(100 * chance, 'f', 4) + QLatin1Char('%');
}

BankrollView FiguresView(const BankrollFigures& figures)
{
    BankrollView view;
    view.lines.push_back(QStringLiteral("Chance of going broke: ") + PercentText(figures.ruin));
    for (const BankrollFigures::Bankroll& b : figures.bankrolls)
        view.lines.push_back(QStringLiteral("Credits for at most a %1 chance: %2")
                                 .arg(QString::number(100 * b.chance) + QLatin1Char('%'), FormatThousands(b.credits)));
    return view;
}

}  // namespace

BankrollQuestion::BankrollQuestion(const Round& round, TrainerState& trainer,
                                   std::function<void(const BankrollView&)> show)
    : round_(round), trainer_(trainer), shared_(std::make_shared<Shared>())
{
    shared_->show = std::move(show);
}

BankrollQuestion::~BankrollQuestion()
{
    working_.request_stop();
}

void BankrollQuestion::Ask(const QString& creditsText, const QString& handsText)
{
    ++shared_->asked;
    working_.request_stop();
    waiting_.reset();
    const std::optional<GameType> type = CurrentGameType(round_);
    const BankrollAnalyser& analyser = trainer_.bankroll;
    if (!type || !analyser.figures) {
        shared_->show(Message(QStringLiteral("No bankroll figures for this game.")));
        return;
    }
    const int coins = PerfectPlayCoins(round_.iCoinsBet);
    const std::optional<int64_t> credits = TypedCount(creditsText, coins, INT64_MAX);
    if (!credits) {
        shared_->show(Message(QStringLiteral("Type the starting credits as a whole number of at least %1.").arg(coins)));
        return;
    }
    const std::optional<int64_t> hands = TypedCount(handsText, 1, analyser.maxHands);
    if (!hands) {
        shared_->show(Message(QStringLiteral("Type the number of hands as a whole number from 1 to %1.")
                                  .arg(FormatThousands(analyser.maxHands))));
        return;
    }
    WorkOut({*type, coins, *credits, static_cast<int>(*hands)});
}

void BankrollQuestion::FiguresArrived()
{
    if (const std::optional<Typed> typed = waiting_) {
        waiting_.reset();
        WorkOut(*typed);
    }
}

void BankrollQuestion::WorkOut(const Typed& typed)
{
    const std::optional<PerfectPlay> play = FindPerfectPlay(trainer_, typed.type, typed.coins);
    if (!play) {
        waiting_ = typed;
        shared_->show(Message(QStringLiteral("Waiting for the perfect-play figures\u2026")));
        return;
    }
    shared_->show(Message(QStringLiteral("Working it out\u2026")));
    auto answer = std::make_shared<BankrollView>();
    const int asked = shared_->asked;
    const std::weak_ptr<Shared> weak = shared_;
    working_ = std::stop_source();
    const auto work = [answer, typed, play = *play, figures = trainer_.bankroll.figures](std::stop_token stop) {
        try {
            const std::optional<BankrollFigures> made =
                figures(typed.type, typed.coins, play, typed.credits, typed.hands, std::move(stop));
            *answer = made ? FiguresView(*made) : Message(QStringLiteral("Stopped."));
        } catch (const std::exception& failure) {
            *answer = Message(QStringLiteral("No figures: ") + QString::fromUtf8(failure.what()));
        }
    };
    const auto done = [answer, asked, weak] {
        const std::shared_ptr<Shared> shared = weak.lock();
        if (shared && shared->asked == asked)
            shared->show(*answer);
    };
    if (BackgroundWork* background = trainer_.background) {
        background->RunLong(working_.get_token(), work, done);
    } else {
        work(working_.get_token());
        done();
    }
}

}  // namespace qn
