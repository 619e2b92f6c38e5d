/*
 * Lays out the statistics dialog at fixed twip rectangles converted to pixels, from a GameStats
 * snapshot taken in the constructor's initialiser list. The summary, category and strategy lines
 * are each split into parallel column labels. Of these, only the strategy values label is kept,
 * because FiguresArrived adds the perfect-play return to stats_ and then redraws that label and
 * the charts. Print and Save both report the same stats_. The charts sit to the right of the
 * figures, and the fixed size widens to hold them.
 */
#include "qt/frmGameStats.h"

#include "app/PrintStatsReport.h"
#include "app/SaveStatsReport.h"
#include "play/GameState.h"
#include "play/TrainerState.h"
#include "qt/QtStatsCharts.h"
#include "table/Twips.h"
#include "qt/GuardedSlot.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace qn {
namespace {

// Eleven category rows must fit 2535 twips (169 px): a small dialog face, about 13 px a line.
QFont DialogFont()
{
    // The application's font with a fixed pixel size, so row heights do not follow the system's
    // point size.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

QLabel* AddLabel(QWidget* dialog, const char* name, const QRect& box, Qt::Alignment alignment,
                 const QStringList& lines)
{
    // Each column is a single label, its lines joined by newlines. Columns line up row for row
    // only because they share one font and are top-aligned. Plain text shows any markup-like text
    // literally.
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The strategy score sits under the category rows; the buttons and the dialog's bottom move down
// by its height.
constexpr int kStrategyTopTwips = 4740;
// The strategy block adds 900 twips, which puts the buttons at 5700 twips and the dialog's height
// at 6210 twips.
constexpr int kStrategyHeightTwips = 900;
constexpr int kButtonTopTwips = 4800 + kStrategyHeightTwips;
constexpr int kDialogHeightTwips = 5310 + kStrategyHeightTwips;

QPushButton* AddButton(QWidget* dialog, const char* name, const QString& text, int leftTwips)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(QLatin1String(name));
    // Each button is 1260 by 345 twips. The lefts of 120, 1500 and 2880 leave 120-twip gaps: 120 +
    // 1260 = 1380, then 1500.
    button->setGeometry(PixelsFromTwips(QRect(leftTwips, kButtonTopTwips, 1260, 345)));
    // With autoDefault off, focus on Print or Save does not make Enter press them; Enter stays
    // with OK.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmGameStats::frmGameStats(Host& host, const GameState& state, Table& table, TrainerState& trainer,
                           const SessionRecording& session, ReportPrinter& printer, QWidget* parent)
    : QDialog(parent), host_(host), table_(table), trainer_(trainer), printer_(printer),
      stats_(TakeGameStats(state, table, trainer))
{
    setObjectName(QStringLiteral("frmGameStats"));
    setWindowTitle(stats_.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The first fixed size is 4230 by 6210 twips; it widens once the charts exist.
    setFixedSize(PixelsFromTwips(QRect(0, 0, 4230, kDialogHeightTwips)).size());
    setFont(DialogFont());

    QStringList captions, values;
    for (const SummaryLine& line : SummaryLines(stats_)) {
        captions += line.label;
        values += line.value;
    }
    QStringList labels, counts, percents;
    for (const CategoryLine& line : CategoryLines(stats_)) {
        labels += line.label;
        counts += line.count;
        percents += line.percent;
    }
    QStringList strategyCaptions;
    for (const SummaryLine& line : StrategyLines(stats_))
        strategyCaptions += line.label;
    // The columns run from 120 to 1815 twips, from 1920 to 3015, and from 3120 to 3975, each
    // right-aligned number column ending before the next begins.
    AddLabel(this, "Label6", PixelsFromTwips(QRect(120, 120, 3855, 255)), Qt::AlignHCenter, {stats_.sGameName});
    AddLabel(this, "Label1", PixelsFromTwips(QRect(120, 480, 1695, 1575)), Qt::AlignLeft, captions);
    AddLabel(this, "Label2", PixelsFromTwips(QRect(1920, 480, 1095, 1575)), Qt::AlignRight, values);
    AddLabel(this, "Label3", PixelsFromTwips(QRect(120, 2160, 1695, 2535)), Qt::AlignLeft, labels);
    AddLabel(this, "Label4", PixelsFromTwips(QRect(1920, 2160, 1095, 2535)), Qt::AlignRight, counts);
    AddLabel(this, "Label5", PixelsFromTwips(QRect(3120, 2160, 855, 2535)), Qt::AlignRight, percents);
    // The strategy captions are fixed. Their values go in a separate label so ShowStrategyValues
    // can replace them when figures arrive.
    AddLabel(this, "lblStrategy", PixelsFromTwips(QRect(120, kStrategyTopTwips, 1695, kStrategyHeightTwips)), Qt::AlignLeft,
             strategyCaptions);
    strategyValues_ = AddLabel(this, "lblStrategyValues",
                               PixelsFromTwips(QRect(1815, kStrategyTopTwips, 1200, kStrategyHeightTwips)),
                               Qt::AlignRight, {});
    ShowStrategyValues();

    QPushButton* ok = AddButton(this, "btnOK", QStringLiteral("OK"), 120);
    ok->setDefault(true);  // Escape closes through QDialog's own cancel
    QPushButton* print = AddButton(this, "btnPrint", QStringLiteral("&Print"), 1500);
    QPushButton* save = AddButton(this, "btnSave", QStringLiteral("&Save"), 2880);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] { Print(); }));
    connect(save, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] { Save(); }));

    // The charts stand beside the figures; the dialog grows to hold them.
    charts_ = new QtStatsCharts(host, table, trainer, session, state, stats_, this);
    // The charts start at the figures' right edge. The dialog then takes the sum of both widths
    // and the taller of the two heights.
    charts_->move(width(), 0);
    setFixedSize(width() + charts_->width(), std::max(height(), charts_->height()));
    // The listener is made last, once strategyValues_ and charts_ exist, since FiguresArrived uses
    // both.
    listener_ = std::make_unique<FiguresListener>(trainer.figures, [this] { FiguresArrived(); });
}

void frmGameStats::ShowStrategyValues()
{
    QStringList values;
    for (const SummaryLine& line : StrategyLines(stats_))
        values += line.value;
    strategyValues_->setText(values.join(QLatin1Char('\n')));
}

void frmGameStats::FiguresArrived()
{
    // Updates the snapshot with the trainer's perfect-play return before both views redraw from
    // it.
    TakePerfectPlayReturn(trainer_, stats_);
    ShowStrategyValues();
    charts_->Refresh();
}

void frmGameStats::Print()
{
    PrintStatsReport(host_, table_, printer_, stats_);
}

void frmGameStats::Save()
{
    SaveStatsReport(host_, table_, stats_);
}

void ShowGameStats(Host& host, const GameState& state, Table& table, TrainerState& trainer,
                   const SessionRecording& session, ReportPrinter& printer, QWidget* parent)
{
    // Shown modally; the dialog and its snapshot live only until exec returns.
    frmGameStats dialog(host, state, table, trainer, session, printer, parent);
    dialog.exec();
}

}  // namespace qn
