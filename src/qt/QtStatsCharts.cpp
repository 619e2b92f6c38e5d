#include "qt/QtStatsCharts.h"

#include "app/SaveChartPicture.h"
#include "play/GameState.h"
#include "play/SessionRecording.h"
#include "play/TrainerState.h"
#include "stats/ChartSeries.h"
#include "stats/GameStats.h"
#include "qt/GuardedSlot.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace qn {
namespace {

constexpr int kChartWidth = 540;
constexpr int kCreditsHeight = 236;
// Eleven categories of two bars each need about 20 pixels apiece, or their labels are elided.
constexpr int kHandsHeight = 320;
// Perfect play's colour in both charts: an amber that no palette's highlight is likely to match.
constexpr QRgb kPerfectPlayColour = 0xe08a1e;

const QString kStillComputing = QStringLiteral(" \u2026");

// The long-run line needs the return of every game type and bet of the session: none until all
// of them have arrived (those missing are started now).
struct LongRunRates {
    bool pending = false;
    ReturnRate rate;
};
LongRunRates LongRunRatesOf(TrainerState& trainer, const SessionHistory& history)
{
    LongRunRates result;
    if (!trainer.analyser)
        return result;
    auto rates = std::make_shared<std::map<std::pair<GameType, int>, double>>();
    for (const auto& [type, coins] : GamesAndBetsOf(history)) {
        if (coins < 1 || coins > 5) {
            (*rates)[{type, coins}] = 1.0;
            continue;
        }
        if (const auto figures = FindPerfectPlay(trainer, type, coins))
            (*rates)[{type, coins}] = figures->returnRate;
        else
            result.pending = true;
    }
    if (!result.pending)
        result.rate = [rates](GameType type, int coins) { return rates->at({type, coins}); };
    return result;
}

// The chances of the charted game at each bet, as far as they have arrived.
RankChancesAt ChancesOf(TrainerState& trainer, GameType type)
{
    if (!trainer.analyser)
        return {};
    return [&trainer, type](int coins) -> std::optional<std::array<double, kRankCodeCount>> {
        if (const auto figures = FindPerfectPlay(trainer, type, coins))
            return figures->rankChance;
        return std::nullopt;
    };
}

// Text, axes and background from the dialog's palette, so a dark desktop gets a dark chart.
void FollowPalette(QChart& chart, const QPalette& palette, const QFont& font)
{
    chart.setBackgroundBrush(palette.window());
    chart.setBackgroundRoundness(0);
    chart.setPlotAreaBackgroundVisible(false);
    chart.setMargins(QMargins(4, 4, 4, 4));
    QFont titleFont = font;
    titleFont.setBold(true);
    chart.setTitleFont(titleFont);
    chart.setTitleBrush(palette.windowText());
    chart.legend()->setFont(font);
    chart.legend()->setLabelColor(palette.color(QPalette::WindowText));
    chart.legend()->setAlignment(Qt::AlignBottom);
    const QColor grid = palette.color(QPalette::Mid);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setLabelsColor(palette.color(QPalette::WindowText));
        axis->setTitleFont(font);
        axis->setTitleBrush(palette.windowText());
        axis->setLinePenColor(palette.color(QPalette::WindowText));
        axis->setGridLineColor(grid);
        axis->setShadesVisible(false);
    }
}

// Ticks on round whole numbers, 1, 2 or 5 times a power of ten, about five of them across
// the span: an axis of counts never labels two ticks alike.
void WholeNumberTicks(QValueAxis& axis, double span)
{
    const double rough = std::max(1.0, span / 5);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough <= power ? power : rough <= 2 * power ? 2 * power : rough <= 5 * power ? 5 * power : 10 * power;
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
}

// A bar's number rounded as its label should read: Qt Charts prints bar values in the shortest
// form, which turns a royal flush expected 0.0000248 times into "2.48e-05" and 2499.87 hands into
// all their digits. Four decimals below one, two below ten, one below a thousand, then whole.
double LabelledCount(double count)
{
    const double scale = count < 1 ? 1e4 : count < 10 ? 100 : count < 1000 ? 10 : 1;
    return std::round(count * scale) / scale;
}

QLineSeries* Line(const QString& name, const std::vector<ChartPoint>& points, const QPen& pen)
{
    QList<QPointF> list;
    list.reserve(qsizetype(points.size()));
    for (const ChartPoint& p : points)
        list.append(QPointF(p.hand, p.credits));
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(list);
    series->setPen(pen);
    return series;
}

// Lines in colours that read on a light and a dark window alike; the long run thin.
QChart* CreditsChart(TrainerState& trainer, const SessionHistory& history, int64_t creditsNow, const QPalette& palette)
{
    const LongRunRates rates = LongRunRatesOf(trainer, history);
    const CreditsLines lines = CreditsLinesOf(history, rates.rate);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Credits this session"));

    const QColor credits = palette.color(QPalette::Highlight);
    const QColor perfect(kPerfectPlayColour);
    const QColor longRun = palette.color(QPalette::WindowText);
    chart->addSeries(Line(QStringLiteral("Credits"), ReducedLine(lines.credits, lines.firstHand), QPen(credits, 2)));
    chart->addSeries(Line(QStringLiteral("Perfect play"), ReducedLine(lines.perfect, lines.firstHand), QPen(perfect, 2)));
    if (trainer.analyser)
        chart->addSeries(Line(QStringLiteral("Long run") + (rates.pending ? kStillComputing : QString()),
                              ReducedLine(lines.longRun, lines.firstHand), QPen(longRun, 1, Qt::DashLine)));

    double low = double(creditsNow);
    double high = low;
    for (const std::vector<double>* line : {&lines.credits, &lines.perfect, &lines.longRun}) {
        if (line->empty())
            continue;
        const auto [lo, hi] = std::minmax_element(line->begin(), line->end());
        low = std::min(low, *lo);
        high = std::max(high, *hi);
    }
    const double pad = std::max(5.0, (high - low) * 0.05);

    auto* hands = new QValueAxis;
    hands->setTitleText(QStringLiteral("Hands"));
    hands->setLabelFormat(QStringLiteral("%'.0f"));
    const double first = lines.firstHand;
    const double last = first + std::max<double>(double(lines.credits.size()) - 1, 1);
    hands->setRange(first, last);
    WholeNumberTicks(*hands, last - first);
    auto* creditsAxis = new QValueAxis;
    creditsAxis->setTitleText(QStringLiteral("Credits"));
    creditsAxis->setLabelFormat(QStringLiteral("%'.0f"));
    creditsAxis->setRange(std::max(0.0, low - pad), high + pad);
    creditsAxis->applyNiceNumbers();
    chart->addAxis(hands, Qt::AlignBottom);
    chart->addAxis(creditsAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(hands);
        series->attachAxis(creditsAxis);
    }
    return chart;
}

QChart* HandsChart(TrainerState& trainer, const SessionHistory& history, const GameStats& stats,
                   const QPalette& palette)
{
    const HandsBars hands = stats.gameType ? HandsMadeAndExpected(history, *stats.gameType,
                                                                  ChancesOf(trainer, *stats.gameType))
                                           : HandsBars{};
    const std::vector<CategoryBars>& bars = hands.bars;
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Hands made and expected by perfect play"));
    auto* made = new QBarSet(QStringLiteral("Made"));
    auto* expected =
        new QBarSet(QStringLiteral("Expected") + (hands.expectedKnown ? QString() : kStillComputing));
    made->setColor(palette.color(QPalette::Highlight));
    made->setBorderColor(palette.color(QPalette::Highlight));
    expected->setColor(QColor(kPerfectPlayColour));
    expected->setBorderColor(QColor(kPerfectPlayColour));
    made->setLabelColor(palette.color(QPalette::WindowText));
    expected->setLabelColor(palette.color(QPalette::WindowText));
    QStringList labels;
    double most = 1;
    // Best hand at the top, as in the pay table.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        labels.append(it->label);
        made->append(double(it->made));
        expected->append(LabelledCount(it->expected));
        most = std::max({most, double(it->made), it->expected});
    }
    auto* series = new QHorizontalBarSeries;
    series->append(expected);
    series->append(made);
    series->setBarWidth(0.85);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    // Enough digits for a million hands; LabelledCount has already rounded the values.
    series->setLabelsPrecision(12);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setTruncateLabels(false);  // a hand's name whole, the bars making room for it
    auto* counts = new QValueAxis;
    counts->setTitleText(QStringLiteral("Hands"));
    counts->setLabelFormat(QStringLiteral("%'.0f"));
    // Room beyond the longest bar for its number.
    const double top = std::max(2.0, most * 1.25);
    counts->setRange(0, top);
    WholeNumberTicks(*counts, top);
    chart->addAxis(categories, Qt::AlignLeft);
    chart->addAxis(counts, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(counts);
    return chart;
}

QFont ChartFont(QFont font)
{
    font.setPixelSize(std::max(11, font.pixelSize()));
    return font;
}

QChartView* View(QChart* chart, const QPalette& palette, const QFont& font, const char* name, int height,
                 QWidget* parent)
{
    FollowPalette(*chart, palette, font);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(kChartWidth, height);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(palette.window());
    return view;
}

// An empty place of a chart's size, holding the layout as the chart will until it is built.
QWidget* Place(int height, QWidget* parent)
{
    auto* place = new QWidget(parent);
    place->setFixedSize(kChartWidth, height);
    return place;
}

// Puts `chart` in the view in place of the one it shows.
void Replace(QChartView& view, QChart* chart, const QPalette& palette, const QFont& font)
{
    FollowPalette(*chart, palette, font);
    QChart* old = view.chart();
    view.setChart(chart);  // the view lets go of the old chart without deleting it
    delete old;
}

}  // namespace

QtStatsCharts::QtStatsCharts(Host& host, Table& table, TrainerState& trainer, const SessionRecording& session,
                             const GameState& state, const GameStats& stats, QWidget* parent)
    : QWidget(parent), host_(host), table_(table), trainer_(trainer), session_(session), state_(state), stats_(stats)
{
    setObjectName(QStringLiteral("StatsCharts"));
    creditsPlace_ = Place(kCreditsHeight, this);
    handsPlace_ = Place(kHandsHeight, this);

    auto* save = new QPushButton(QStringLiteral("Save Picture..."), this);
    save->setObjectName(QStringLiteral("btnSavePicture"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this,
            Guarded(host_, QStringLiteral("Game Statistics"), [this] { SaveChartPicture(host_, table_, Picture()); }));

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 8, 8, 8);
    layout_->setSpacing(4);
    layout_->addWidget(creditsPlace_);
    layout_->addWidget(handsPlace_);
    layout_->addWidget(save, 0, Qt::AlignRight);
    setFixedSize(layout_->sizeHint());
}

bool QtStatsCharts::BuildNextChart()
{
    const QPalette pal = palette();
    const QFont chartFont = ChartFont(font());
    if (!credits_) {
        credits_ = View(CreditsChart(trainer_, session_.history, state_.vPoints, pal), pal, chartFont, "CreditsChart",
                        kCreditsHeight, this);
        TakePlace(std::exchange(creditsPlace_, nullptr), credits_);
    } else if (creditsStale_) {
        Replace(*credits_, CreditsChart(trainer_, session_.history, state_.vPoints, pal), pal, chartFont);
        creditsStale_ = false;
    } else if (!hands_) {
        hands_ = View(HandsChart(trainer_, session_.history, stats_, pal), pal, chartFont, "HandsChart", kHandsHeight,
                      this);
        TakePlace(std::exchange(handsPlace_, nullptr), hands_);
    } else if (handsStale_) {
        Replace(*hands_, HandsChart(trainer_, session_.history, stats_, pal), pal, chartFont);
        handsStale_ = false;
    } else {
        return false;
    }
    return !Built();
}

void QtStatsCharts::TakePlace(QWidget* place, QWidget* view)
{
    delete layout_->replaceWidget(place, view);
    delete place;
    if (isVisible())  // at once, not a turn later through the layout
        view->show();
}

void QtStatsCharts::FinishBuilding()
{
    while (BuildNextChart()) {
    }
}

void QtStatsCharts::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once the window is on screen, the charts follow.
    BuildLater();
}

void QtStatsCharts::BuildLater()
{
    if (buildQueued_ || Built())
        return;
    buildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        buildQueued_ = false;
        if (BuildNextChart())
            BuildLater();
    });
}

void QtStatsCharts::Refresh()
{
    creditsStale_ = credits_ != nullptr;
    handsStale_ = hands_ != nullptr;
    if (credits_)  // else the first paint has yet to come, and the charts with it
        BuildLater();
}

QImage QtStatsCharts::Picture()
{
    FinishBuilding();
    const qreal ratio = devicePixelRatioF();
    const QSize size(kChartWidth, kCreditsHeight + kHandsHeight);
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // QWidget's render lays a never-shown chart out first; QGraphicsView's would not.
    credits_->QWidget::render(&painter, QPoint(0, 0));
    hands_->QWidget::render(&painter, QPoint(0, kCreditsHeight));
    return picture;
}

}  // namespace qn
