// The statistics dialog draws its two charts from the session history and the perfect-play
// figures, for an empty, a one-hand and a million-hand session, and saves them as one PNG. It
// shows before the charts exist and builds them after, one per turn of the event loop.

#include "qt/frmGameStats.h"
#include "qt/QtStatsCharts.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "support/FakeReportPrinter.h"
#include "support/StatsTestGame.h"
#include "support/SteppedWork.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Perfect-play figures made up for the test: a return of 0.9, four of a kind once in 400 and a
// royal flush once in 40,000.
PerfectPlay MadeUpFigures(GameType, int)
{
    PerfectPlay figures;
    figures.returnRate = 0.9;
    for (int code = 0; code < kRankCodeCount; ++code) {
        const std::optional<PayRow> row = PayRowFor(GameTypeWithId(u"jb96"), code);
        if (row && row->category == FourOfAKind)
            figures.rankChance[std::size_t(code)] = 0.0025;
        if (row && row->category == RoyalFlush)
            figures.rankChance[std::size_t(code)] = 0.000025;
    }
    return figures;
}

struct ChartsGame : StatsGame {
    explicit ChartsGame(int64_t hands) : StatsGame("jb96", {hands, 0, 5 * hands, 0}, {{FourOfAKind, 3}})
    {
        game.trainer.analyser = MadeUpFigures;
        state.vPoints = 1000;
        int fourOfAKind = 0;
        for (int code = 1; code < 14; ++code)
            if (const auto row = PayRowFor(GameTypeWithId(u"jb96"), code); row && row->category == FourOfAKind)
                fourOfAKind = code;
        for (int64_t i = 0; i < hands; ++i) {
            const int win = i % 3 == 0 ? 5 : 0;
            state.vPoints += win - 5;
            game.session.history.Add(state.vPoints, 5, win, 4.0, GameTypeWithId(u"jb96"), i < 3 ? fourOfAKind : 0);
        }
    }
};

// The charts the dialog builds after it shows, built now.
void FinishCharts(const frmGameStats& dialog)
{
    dialog.findChild<QtStatsCharts*>()->FinishBuilding();
}

QStringList ChartNames(const frmGameStats& dialog)
{
    QStringList names;
    for (const QChartView* view : dialog.findChildren<QChartView*>())
        names.append(view->objectName());
    return names;
}

QList<QLineSeries*> Lines(const frmGameStats& dialog)
{
    const auto* view = dialog.findChild<QChartView*>(QStringLiteral("CreditsChart"));
    QList<QLineSeries*> lines;
    if (!view)
        return lines;
    for (QAbstractSeries* series : view->chart()->series())
        lines.append(qobject_cast<QLineSeries*>(series));
    return lines;
}

TEST(StatsCharts, OpenWithAnEmptyAOneHandAndAMillionHandSession)
{
    struct Case {
        int64_t hands;
        qsizetype points;  // of each line
        double lastHand;   // on the hands axis
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 2, 1}, Case{1'000'000, -1, 1'000'000}}) {
        SCOPED_TRACE(c.hands);
        ChartsGame t(c.hands);
        FakeReportPrinter printer;
        frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        FinishCharts(dialog);

        const QList<QLineSeries*> lines = Lines(dialog);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0]->name(), QStringLiteral("Credits"));
        for (const QLineSeries* line : lines) {
            ASSERT_NE(line, nullptr);
            if (c.points >= 0)
                EXPECT_EQ(line->count(), c.points) << line->name().toStdString();
            else
                EXPECT_LE(line->count(), 2002) << line->name().toStdString();
        }
        if (c.hands > 0) {
            EXPECT_EQ(lines[0]->at(0), QPointF(0, 1000));
            EXPECT_EQ(lines[0]->at(lines[0]->count() - 1), QPointF(double(c.hands), double(t.state.vPoints)));
        }
        const auto* view = dialog.findChild<QChartView*>(QStringLiteral("CreditsChart"));
        const auto axes = view->chart()->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        EXPECT_EQ(qobject_cast<QValueAxis*>(axes[0])->max(), c.lastHand);

        // Four of a kind: made in the first three hands, expected hands x 1/400.
        const auto* hands = dialog.findChild<QChartView*>(QStringLiteral("HandsChart"));
        ASSERT_NE(hands, nullptr);
        const auto* bars = qobject_cast<QHorizontalBarSeries*>(hands->chart()->series().value(0));
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->count(), 2);
        const QBarSet* expected = bars->barSets()[0];
        const QBarSet* made = bars->barSets()[1];
        ASSERT_EQ(made->count(), 9);
        const int fourOfAKind = 6;  // best hand at the top: Jacks Or Better is bar 0
        EXPECT_EQ(made->at(fourOfAKind), double(std::min<int64_t>(c.hands, 3)));
        EXPECT_DOUBLE_EQ(expected->at(fourOfAKind), double(c.hands) / 400);

        // Every bar's label reads as a plain number, and the count axis never labels two ticks alike.
        for (const QBarSet* set : {expected, made})
            for (int i = 0; i < set->count(); ++i)
                EXPECT_FALSE(QString::number(set->at(i), 'g', bars->labelsPrecision()).contains(QLatin1Char('e')))
                    << set->label().toStdString() << " " << i << ": " << set->at(i);
        const auto* counts = qobject_cast<QValueAxis*>(hands->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(counts->tickType(), QValueAxis::TicksDynamic);
        EXPECT_GE(counts->tickInterval(), 1.0);
    }
}

// The dialog opens before the perfect-play figures exist, shows "…" where they go, and fills them
// in as they arrive; a second opening finds them kept and starts no work.
TEST(StatsCharts, OpenAtOnceAndFillInTheFiguresWhenTheyArrive)
{
    ChartsGame t(400);
    SteppedWork work;
    int asked = 0;
    t.game.trainer.background = &work;
    t.game.trainer.analyser = [&asked](GameType type, int coins) {
        ++asked;
        return MadeUpFigures(type, coins);
    };
    FakeReportPrinter printer;
    const auto hands = [](const frmGameStats& dialog) {
        const auto* view = dialog.findChild<QChartView*>(QStringLiteral("HandsChart"));
        return qobject_cast<QHorizontalBarSeries*>(view->chart()->series().value(0));
    };
    const auto perfectPlayValue = [](const frmGameStats& dialog) {
        return dialog.findChild<QLabel*>(QStringLiteral("lblStrategyValues"))->text().split(QLatin1Char('\n')).last();
    };
    {
        frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
        FinishCharts(dialog);
        EXPECT_EQ(asked, 0);
        ASSERT_EQ(work.Waiting(), 1u);  // one game at one bet in the session and the dialog
        EXPECT_EQ(perfectPlayValue(dialog), QStringLiteral("\u2026"));
        EXPECT_EQ(hands(dialog)->barSets()[0]->label(), QStringLiteral("Expected \u2026"));
        EXPECT_EQ(Lines(dialog).last()->name(), QStringLiteral("Long run \u2026"));

        work.RunAll();
        FinishCharts(dialog);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(perfectPlayValue(dialog), FormatPercent(0.9));
        const QBarSet* expected = hands(dialog)->barSets()[0];
        EXPECT_EQ(expected->label(), QStringLiteral("Expected"));
        EXPECT_DOUBLE_EQ(expected->at(6), 1.0);  // four of a kind: 400 hands x 1/400
        EXPECT_EQ(Lines(dialog).last()->name(), QStringLiteral("Long run"));
        EXPECT_EQ(Lines(dialog).last()->count(), 401);
    }
    frmGameStats again(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    FinishCharts(again);
    EXPECT_EQ(work.Waiting(), 0u);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(perfectPlayValue(again), FormatPercent(0.9));
}

// No chart is built before the dialog paints; then each turn of the event loop builds one, into
// the place kept for it, so no turn holds the window for both. Figures arriving later redraw them
// the same way.
TEST(StatsCharts, BuiltAfterTheDialogShowsOneATurnInTheirPlaces)
{
    ChartsGame t(400);
    FakeReportPrinter printer;
    {
        frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
        auto* charts = dialog.findChild<QtStatsCharts*>();
        ASSERT_NE(charts, nullptr);
        EXPECT_TRUE(ChartNames(dialog).isEmpty());
        const QSize size = charts->size();
        EXPECT_TRUE(charts->BuildNextChart());
        EXPECT_EQ(ChartNames(dialog), QStringList{QStringLiteral("CreditsChart")});
        EXPECT_FALSE(charts->BuildNextChart());
        EXPECT_EQ(ChartNames(dialog), (QStringList{QStringLiteral("CreditsChart"), QStringLiteral("HandsChart")}));
        EXPECT_FALSE(charts->BuildNextChart());
        EXPECT_EQ(ChartNames(dialog).size(), 2);
        EXPECT_EQ(charts->size(), size);

        const auto chartOf = [&dialog](const char* name) {
            return dialog.findChild<QChartView*>(QLatin1String(name))->chart();
        };
        const QChart* credits = chartOf("CreditsChart");
        const QChart* hands = chartOf("HandsChart");
        charts->Refresh();
        EXPECT_FALSE(charts->Built());
        EXPECT_TRUE(charts->BuildNextChart());
        EXPECT_NE(chartOf("CreditsChart"), credits);
        EXPECT_EQ(chartOf("HandsChart"), hands);
        EXPECT_FALSE(charts->BuildNextChart());
        EXPECT_NE(chartOf("HandsChart"), hands);
        EXPECT_TRUE(charts->Built());
    }
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    const auto* charts = dialog.findChild<QtStatsCharts*>();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int turn = 0; turn < 100 && !charts->Built(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_TRUE(charts->Built());
    const auto* credits = dialog.findChild<QChartView*>(QStringLiteral("CreditsChart"));
    const auto* hands = dialog.findChild<QChartView*>(QStringLiteral("HandsChart"));
    EXPECT_TRUE(credits->isVisible());
    EXPECT_TRUE(hands->isVisible());
    EXPECT_EQ(credits->geometry(), QRect(0, 8, 540, 236));
    EXPECT_EQ(hands->geometry(), QRect(0, 248, 540, 320));
}

// Every hand's name stands whole beside its bars, in the games with the most rows too.
TEST(StatsCharts, TheHandsChartNamesEveryHandInFull)
{
    for (const char* id : {"jb96", "djp", "dw"}) {
        SCOPED_TRACE(id);
        StatsGame t(id);
        FakeReportPrinter printer;
        frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        FinishCharts(dialog);
        const auto* view = dialog.findChild<QChartView*>(QStringLiteral("HandsChart"));
        ASSERT_NE(view, nullptr);
        const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        auto* names = qobject_cast<QBarCategoryAxis*>(axes.front());
        ASSERT_NE(names, nullptr);
        const_cast<QChartView*>(view)->grab();  // lays the axes out as painting does
        EXPECT_TRUE(names->categories().contains(QStringLiteral("Royal Flush")));
        EXPECT_FALSE(names->labelsTruncated());
    }
}

TEST(StatsCharts, SavePictureWritesAPngOfBothCharts)
{
    ChartsGame t(50);
    FakeReportPrinter printer;
    frmGameStats dialog(t.game.host, t.game.state, t.game.table, t.game.trainer, t.game.session, printer);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    FinishCharts(dialog);
    const auto* charts = dialog.findChild<QtStatsCharts*>();
    ASSERT_NE(charts, nullptr);
    const auto* credits = dialog.findChild<QChartView*>(QStringLiteral("CreditsChart"));
    const auto* hands = dialog.findChild<QChartView*>(QStringLiteral("HandsChart"));
    const QSize size(credits->width(), credits->height() + hands->height());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session"));  // no extension added
    t.host.fileDialogAnswers.push_back(path);
    t.host.fileDialogAnswers.push_back(std::nullopt);  // Cancel
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("btnSavePicture"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Save Picture..."));
    QTest::mouseClick(save, Qt::LeftButton);

    ASSERT_EQ(t.host.fileDialogs.size(), 1u);
    EXPECT_EQ(t.host.fileDialogs[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(t.host.fileDialogs[0].fileName.isEmpty());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), size * charts->devicePixelRatioF());
    // Drawn, not blank: a good part of it is not the window's colour.
    const QRgb window = image.pixel(0, 0);
    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != window;
    EXPECT_GT(drawn, image.width() * image.height() / 50);

    QTest::mouseClick(save, Qt::LeftButton);  // Cancel writes nothing and says nothing
    EXPECT_EQ(t.host.fileDialogs.size(), 2u);
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("session")});

    // A folder that does not exist: reported under the dialog's title, nothing written.
    t.host.fileDialogAnswers.push_back(dir.filePath(QStringLiteral("missing/session.png")));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Game Statistics"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(t.game.table.busy);
}

}  // namespace
}  // namespace qn::test
