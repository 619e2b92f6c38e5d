/*
 * Ranks every hold of five typed or picked cards for a chosen game and coin count, and shows the
 * selected hold's final hands, the strategy tables' verdicts and, optionally, the holds valued at
 * a second game. Typing, picking and every input box lead to Reanalyse, which runs the analysis on
 * the trainer's BackgroundWork if there is one, else at once. Each request takes a new generation
 * number and Arrived keeps only the latest, so figures for earlier cards never show. ShowHolds
 * fills the ranked list, then calls ShowEndings and ShowTableLines; a timer repeats ShowTableLines
 * while a quoted table is still being made.
 */
#include "qt/frmAnalyseHand.h"

#include "app/AnalysisTableLines.h"
#include "app/GameChoiceList.h"
#include "app/HandAnalysisText.h"
#include "play/Round.h"
#include "play/DealToAnalyse.h"
#include "play/TrainerState.h"
#include "play/StrategyTables.h"
#include "ports/BackgroundWork.h"
#include "qt/CardPicker.h"
#include "qt/EndingsChart.h"
#include "qt/GuardedSlot.h"
#include "qt/ScreenFit.h"
#include "rules/Cards.h"
#include "rules/ReadCards.h"
#include "rules/TextNumbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace qn {
namespace {

// The columns of the holds list in display order. kHoldColumns counts them, and kCompared is the
// second game's column, which stays hidden unless a second game is being compared.
enum HoldColumn { kPlace, kHold, kCredits, kPerCoin, kFromBest, kDeviation, kWinChance, kCompared, kHoldColumns };

// How often ShowTableLines runs again while a strategy table it quotes is not yet ready.
constexpr int kTablesPollMs = 500;

// "there is no Joker in …" as a sentence.
QString Sentence(const QString& words)
{
    // Empty text stays empty; otherwise the first letter is raised and a full stop is added, so
    // "there is no Joker" becomes "There is no Joker.".
    return words.isEmpty() ? words : words.at(0).toUpper() + words.mid(1) + QLatin1Char('.');
}

QTableWidget* NewTable(QWidget* parent, const QString& name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves focus out of the table rather than from cell to cell, so the rest of the dialog
    // can still be reached by keyboard.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // Every row has the fixed height of the font plus 6 pixels, which ListHeight relies on to size
    // a list by its row count.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    return table;
}

// A small screen's window still shows this many rows of each list.
constexpr int kFewestRowsShown = 4;

// The height that shows `rows` rows of `table` under its header.
int ListHeight(const QTableWidget* table, int rows)
{
    // The header height, plus the frame on both sides, plus the row height times `rows`. For
    // example, 4 rows of 20 pixels under a 24-pixel header with a 1-pixel frame give 24 + 2 + 80 =
    // 106.
    return table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth() +
           rows * table->verticalHeader()->defaultSectionSize();
}

// Columns wide enough for their widest entries from the start, so nothing is cut off or moves
// when the figures arrive; returns the table's width for them.
int SizeColumns(QTableWidget* table, const QStringList& widest)
{
    const QFontMetrics metrics = table->fontMetrics();
    const int padding = 3 * metrics.averageCharWidth();
    // The width starts with both frames, the breadth of a vertical scroll bar and one padding, so
    // a scroll bar never covers the last column.
    int width = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + padding;
    for (int column = 0; column < widest.size(); ++column) {
        // A column without a header item is measured by its sample text alone.
        const QString heading = table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString();
        // Each column gets room for the wider of its sample entry and its heading, plus padding of
        // three average characters.
        const int room = std::max(metrics.horizontalAdvance(widest.at(column)), metrics.horizontalAdvance(heading)) + padding;
        table->horizontalHeader()->resizeSection(column, room);
        // Hidden columns are sized as well, but only the visible ones count toward the returned
        // width.
        if (!table->isColumnHidden(column))
            width += room;
    }
    return width;
}

QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    // Numbers are right-aligned so that their digits line up; text keeps the default alignment.
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The cards of a text that is not yet a whole hand, where each blank-separated word is a card.
std::vector<int16_t> CardsSoFar(const QString& text)
{
    std::vector<int16_t> cards;
    // Words are split on any run of whitespace or commas, so "As,Kd" and "As Kd" read alike.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
        auto card = ParseCard(word);
        // Both Jokers are spelt alike: the second one written is the deck's second Joker.
        if (card == kJoker && std::find(cards.begin(), cards.end(), kJoker) != cards.end())
            card = kSecondJoker;
        // Any unreadable word or repeated card empties the whole result. A third Joker is also
        // turned into kSecondJoker, so it counts as a repeat.
        if (!card || std::find(cards.begin(), cards.end(), *card) != cards.end())
            return {};
        cards.push_back(*card);
    }
    // Empty or blank text gives no cards.
    return cards;
}

}  // namespace

// Builds the inputs, the results and the buttons, and sizes the window. It then fills the game
// lists and analyses the still-empty cards field once, so the message and the lists start in their
// empty state.
frmAnalyseHand::frmAnalyseHand(Host& host, const Round& round, TrainerState& trainer, QWidget* parent)
    : QDialog(parent), host_(host), round_(round), trainer_(trainer)
{
    setObjectName(QStringLiteral("frmAnalyseHand"));
    setWindowTitle(QStringLiteral("Analyse a Hand"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window is not modal, so the other windows stay usable while it is open.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    BuildInputs(layout);
    BuildResults(layout);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    copy_ = buttons->addButton(QStringLiteral("Co&py"), QDialogButtonBox::ActionRole);
    copy_->setObjectName(QStringLiteral("cmdCopy"));
    copy_->setToolTip(QStringLiteral("Copy the ranked holds as text, one line a hold"));
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Close"));
    // Enter in the cards' field must not close the window.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] { Copy(); }));
    // The Close button goes through close(), so the WA_DeleteOnClose that ShowAnalyseHand sets
    // deletes the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    // ShowTableLines starts this timer while a verdict is not ready and stops it once every
    // verdict is ready.
    tablesPoll_ = new QTimer(this);
    tablesPoll_->setInterval(kTablesPollMs);
    // The tables' progress has one listener, the dialog that shows them; this window asks again
    // while a table it quotes is still being made.
    connect(tablesPoll_, &QTimer::timeout, this, Guarded(host_, windowTitle(), [this] { ShowTableLines(); }));

    // Opens large enough for every column of the holds and every final hand; on a smaller screen it
    // opens smaller, and its lists scroll.
    const QSize wanted = sizeHint();
    // The holds and the final hands share the width as they would at their full size.
    results_->setSizes({holdsWidth_, results_->widget(1)->minimumSizeHint().width()});
    // Afterwards the minimums drop to half the holds' width and four rows each, so the window can
    // be made smaller than its opening size.
    holds_->setMinimumSize(holdsWidth_ / 2, ListHeight(holds_, kFewestRowsShown));
    endings_->setMinimumHeight(ListHeight(endings_, kFewestRowsShown));
    // The window took its minimum from the larger lists while it was measured; the splitter
    // passes the smaller ones up now, not once the window is shown.
    results_->updateGeometry();
    layout->activate();
    resize(SizeWithinScreen(this, wanted));

    // The game boxes are filled after sizing. FillGameLists blocks their signals, so no analysis
    // runs until the Reanalyse call below.
    FillGameLists();
    const int bet = round_.iCoinsBet;
    // The coins bet in the round become the starting value when they lie within 1..kMaxCoins;
    // otherwise it is kMaxCoins, so a bet of 0 shows kMaxCoins.
    coins_->setValue(bet >= 1 && bet <= kMaxCoins ? bet : kMaxCoins);
    cardsEdit_->setFocus();
    Reanalyse();
}

// Builds the row of game, coins and cards, the message line and the card picker; a change in any
// of them leads to CardsTyped, Reanalyse or CardClicked.
void frmAnalyseHand::BuildInputs(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameBox_ = new QComboBox(this);
    gameBox_->setObjectName(QStringLiteral("cboGame"));
    gameBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gameLabel->setBuddy(gameBox_);
    auto* coinsLabel = new QLabel(QStringLiteral("C&oins:"), this);
    coins_ = new QSpinBox(this);
    coins_->setObjectName(QStringLiteral("spnCoins"));
    // Coins run from 1 to kMaxCoins, the same range the constructor keeps its starting value
    // within.
    coins_->setRange(1, kMaxCoins);
    coinsLabel->setBuddy(coins_);
    auto* cardsLabel = new QLabel(QStringLiteral("C&ards:"), this);
    cardsEdit_ = new QLineEdit(this);
    cardsEdit_->setObjectName(QStringLiteral("txtCards"));
    cardsEdit_->setPlaceholderText(QStringLiteral("As Kd Qh Jc 9s"));
    cardsEdit_->setToolTip(QStringLiteral("Five cards: \"As Kd Qh Jc 9s\", \"AsKdQhJc9s\" or \"A\u2660 K\u2666 \u2026\"; "
                                          "the Joker as Jk"));
    // The cards field is at least twice the width of a typical typed hand.
    cardsEdit_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("As Kd Qh Jc 9s")) * 2);
    cardsLabel->setBuddy(cardsEdit_);
    row->addWidget(gameLabel);
    row->addWidget(gameBox_);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    row->addWidget(coinsLabel);
    row->addWidget(coins_);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    row->addWidget(cardsLabel);
    row->addWidget(cardsEdit_, 1);
    layout->addLayout(row);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* pickLabel = new QLabel(QStringLiteral("Pic&k cards (arrow keys move, Space picks or puts back):"), this);
    picker_ = new CardPicker(this);
    pickLabel->setBuddy(picker_);
    layout->addWidget(pickLabel);
    layout->addWidget(picker_);

    // A new game changes which Jokers the picker offers and rereads the typed cards, because
    // whether they form a hand depends on the game's rules.
    connect(gameBox_, &QComboBox::currentIndexChanged, this, Guarded(host_, windowTitle(), [this] {
                if (const auto type = ChosenGame())
                    picker_->SetJokersShown((*type)->family->rules.jokers);
                CardsTyped();
            }));
    connect(coins_, &QSpinBox::valueChanged, this, Guarded(host_, windowTitle(), [this] { Reanalyse(); }));
    connect(cardsEdit_, &QLineEdit::textChanged, this, Guarded(host_, windowTitle(), [this] { CardsTyped(); }));
    connect(picker_, &CardPicker::cardClicked, this, Guarded(host_, windowTitle(), [this](int16_t card) { CardClicked(card); }));
}

void frmAnalyseHand::BuildResults(QVBoxLayout* layout)
{
    results_ = new QSplitter(Qt::Horizontal, this);
    results_->setChildrenCollapsible(false);

    auto* left = new QWidget(results_);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* holdsLabel = new QLabel(QStringLiteral("&Holds, best first (credits for the bet):"), left);
    holds_ = NewTable(left, QStringLiteral("lstHolds"),
                      {QStringLiteral("#"), QStringLiteral("Hold"), QStringLiteral("Credits"), QStringLiteral("Per coin"),
                       QStringLiteral("From best"), QStringLiteral("Std. dev."), QStringLiteral("Win"), QString()});
    holds_->setAccessibleName(QStringLiteral("Holds, best first"));
    holdsLabel->setBuddy(holds_);
    // The compare column starts hidden; ShowHolds shows it only when there are figures for a
    // second game.
    holds_->setColumnHidden(kCompared, true);
    // Sample texts for the widest entries size the columns before any figures arrive. The returned
    // width leaves out the hidden compare column and is kept so the constructor can divide the
    // splitter with it.
    holdsWidth_ = (SizeColumns(holds_, {QStringLiteral("32="), QStringLiteral("10\u2666 10\u2663 10\u2665 10\u2660 Joker"),
                                                 QStringLiteral("4000.000000"), QStringLiteral("800.000000"),
                                                 QStringLiteral("\u22124000.000000"), QStringLiteral("4000.000000"),
                                                 QStringLiteral("100.0000 %")}));
    // The compare column's own width, kept so that ShowHolds can widen the window by this much
    // when the column appears.
    comparedWidth_ = holds_->fontMetrics().horizontalAdvance(QStringLiteral("4000.000000 (\u22124000.000000)")) +
                     3 * holds_->fontMetrics().averageCharWidth();
    holds_->horizontalHeader()->resizeSection(kCompared, comparedWidth_);
    // The full width and twelve rows serve as the minimum while the window measures its size hint;
    // the constructor lowers this minimum afterwards.
    holds_->setMinimumSize(holdsWidth_, ListHeight(holds_, 12));
    higherSdFirst_ = new QCheckBox(QStringLiteral("Among equal holds, higher &sd first"), left);
    higherSdFirst_->setObjectName(QStringLiteral("chkHigherSdFirst"));
    leftLayout->addWidget(holdsLabel);
    leftLayout->addWidget(holds_, 1);
    leftLayout->addWidget(higherSdFirst_);

    auto* right = new QWidget(results_);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    endingsTitle_ = new QLabel(QStringLiteral("&Final hands:"), right);
    endingsTitle_->setObjectName(QStringLiteral("lblEndings"));
    endings_ = NewTable(right, QStringLiteral("lstEndings"),
                        {QStringLiteral("Final hand"), QStringLiteral("Draws"), QStringLiteral("Chance")});
    endings_->setAccessibleName(QStringLiteral("Final hands of the selected hold"));
    endingsTitle_->setBuddy(endings_);
    endings_->horizontalHeader()->setStretchLastSection(true);
    endings_->setMinimumWidth(SizeColumns(endings_, {QStringLiteral("Joker Royal Flush"), QStringLiteral("1,712,304"),
                                                     QStringLiteral("100.0000 %")}));
    // Room for every row of the longest pay table, so no final hand hides below the fold.
    endings_->setMinimumHeight(ListHeight(endings_, 13));
    endings_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chart_ = new EndingsChart(right);
    rightLayout->addWidget(endingsTitle_);
    rightLayout->addWidget(endings_, 1);
    rightLayout->addWidget(chart_);
    results_->addWidget(left);
    results_->addWidget(right);
    // The holds get three parts of any extra width, and the final hands get two.
    results_->setStretchFactor(0, 3);
    results_->setStretchFactor(1, 2);
    layout->addWidget(results_, 1);

    auto* tables = new QGroupBox(QStringLiteral("Strategy tables"), this);
    auto* grid = new QGridLayout(tables);
    // Each table size gets a name label and a verdict label; tableLines_ keeps the verdict labels
    // by size index for ShowTableLines.
    for (int size = 0; size < kTableSizeCount; ++size) {
        auto* name = new QLabel(QString::fromLatin1(kTableSizeNames[static_cast<std::size_t>(size)]) + QLatin1Char(':'), tables);
        auto* line = new QLabel(tables);
        line->setObjectName(QStringLiteral("lblTableLine%1").arg(size));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, size, 0);
        grid->addWidget(line, size, 1);
        tableLines_[static_cast<std::size_t>(size)] = line;
    }
    tablesNote_ = new QLabel(tables);
    tablesNote_->setWordWrap(true);
    // The note spans both columns, under the row of the last table size.
    grid->addWidget(tablesNote_, kTableSizeCount, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(tables);

    auto* compareRow = new QHBoxLayout;
    auto* compareLabel = new QLabel(QStringLiteral("Compare &with:"), this);
    compareBox_ = new QComboBox(this);
    compareBox_->setObjectName(QStringLiteral("cboCompare"));
    compareBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    compareLabel->setBuddy(compareBox_);
    compareVerdict_ = new QLabel(this);
    compareVerdict_->setObjectName(QStringLiteral("lblCompared"));
    compareVerdict_->setWordWrap(true);
    compareRow->addWidget(compareLabel);
    compareRow->addWidget(compareBox_);
    compareRow->addStretch(1);
    layout->addLayout(compareRow);
    layout->addWidget(compareVerdict_);

    // Reordering keeps the same hold selected. Its `held` value is read before the list is
    // rebuilt, so a hold selected in row 2 stays selected wherever it moves.
    connect(higherSdFirst_, &QCheckBox::toggled, this, Guarded(host_, windowTitle(), [this] {
                const int row = holds_->currentRow();
                std::optional<unsigned> selected;
                if (analysis_ && row >= 0 && row < static_cast<int>(shownOrder_.size()))
                    selected = analysis_->holds[static_cast<std::size_t>(shownOrder_[static_cast<std::size_t>(row)])].value.held;
                ShowHolds(selected);
            }));
    // Each new current row shows the final hands of that row's hold.
    connect(holds_, &QTableWidget::currentCellChanged, this, Guarded(host_, windowTitle(), [this] { ShowEndings(); }));
    // The second game's figures are worked out together with the first game's, so a new choice
    // runs the whole analysis again.
    connect(compareBox_, &QComboBox::currentIndexChanged, this, Guarded(host_, windowTitle(), [this] { Reanalyse(); }));
}

// Both boxes list games_ in menu order. The compare box has "(no second game)" first, so its
// indices are one ahead of games_.
void frmAnalyseHand::FillGameLists()
{
    games_ = GamesInMenuOrder();
    const GameType played = CurrentGameType(round_);
    // Signals are blocked so that adding and selecting items does not start an analysis for each
    // one.
    const QSignalBlocker blockGame(gameBox_);
    const QSignalBlocker blockCompare(compareBox_);
    compareBox_->addItem(QStringLiteral("(no second game)"));
    for (GameType type : games_) {
        const QString name = GameTitle(type);
        gameBox_->addItem(name);
        compareBox_->addItem(name);
    }
    const auto at = std::find(games_.begin(), games_.end(), played);
    // The game being played is selected; if it is not in the list, the first game is selected
    // instead.
    gameBox_->setCurrentIndex(at == games_.end() ? 0 : static_cast<int>(at - games_.begin()));
    if (const auto type = ChosenGame())
        picker_->SetJokersShown((*type)->family->rules.jokers);
}

// Gives none when the box has no selection (−1) or its index lies past the end of games_.
std::optional<GameType> frmAnalyseHand::ChosenGame() const
{
    const int index = gameBox_->currentIndex();
    if (index < 0 || index >= static_cast<int>(games_.size()))
        return std::nullopt;
    return games_[static_cast<std::size_t>(index)];
}

std::optional<GameType> frmAnalyseHand::ComparedGameChoice() const
{
    // Index 0 is "(no second game)": it becomes −1 and gives none, while index 3 gives games_[2].
    const int index = compareBox_->currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(games_.size()))
        return std::nullopt;
    return games_[static_cast<std::size_t>(index)];
}

// Loads a dealt hand into the inputs (game, coins and cards) with signals blocked, so only the
// final CardsTyped runs an analysis.
void frmAnalyseHand::ShowDeal(const DrawnDeal& deal)
{
    const auto at = std::find(games_.begin(), games_.end(), deal.type);
    {
        const QSignalBlocker blockGame(gameBox_);
        const QSignalBlocker blockCoins(coins_);
        // A deal of a game that is not in the list leaves the game box as it is.
        if (at != games_.end())
            gameBox_->setCurrentIndex(static_cast<int>(at - games_.begin()));
        coins_->setValue(deal.coins);
        picker_->SetJokersShown(deal.type->family->rules.jokers);
    }
    QStringList names;
    for (int16_t card : deal.cards)
        names << ShortCardName(card);
    cardsEdit_->setText(names.join(QLatin1Char(' ')));
    CardsTyped();  // also when the text was already the same
}

// Rereads the cards field. A whole hand of the chosen game is taken as read; otherwise the words
// read so far are used, so the picker marks cards while a hand is still being typed. It then runs
// the analysis.
void frmAnalyseHand::CardsTyped()
{
    const auto type = ChosenGame();
    if (!type)
        return;
    const TypedHand typed = ReadTypedHand(cardsEdit_->text(), *type);
    if (typed.cards)
        picked_.assign(typed.cards->begin(), typed.cards->end());
    else
        picked_ = CardsSoFar(cardsEdit_->text());
    picker_->ShowPicked(picked_);
    Reanalyse();
}

// Clicking a picked card puts it back; a new card is added only while fewer than five are picked.
void frmAnalyseHand::CardClicked(int16_t card)
{
    const auto at = std::find(picked_.begin(), picked_.end(), card);
    if (at != picked_.end())
        picked_.erase(at);
    else if (picked_.size() < 5)
        picked_.push_back(card);
    // Both Jokers are spelt alike, so the first one picked is the deck's first Joker, as it reads.
    int jokers = 0;
    // Jokers are renumbered in the order they were picked, so picking the second Joker first
    // stores it as kJoker.
    for (int16_t& picked : picked_)
        if (IsJoker(picked))
            picked = jokers++ == 0 ? kJoker : kSecondJoker;
    QStringList names;
    for (int16_t c : picked_)
        names << ShortCardName(c);
    // When the text changes, textChanged fires and its slot runs CardsTyped, which runs the
    // analysis.
    cardsEdit_->setText(names.join(QLatin1Char(' ')));
    // A sixth card is refused; the picker shows the five that stay.
    picker_->ShowPicked(picked_);
}

void frmAnalyseHand::Reanalyse()
{
    const auto type = ChosenGame();
    if (!type)
        return;
    // Every call takes a new generation, even one that stops below without starting any work, so
    // Arrived drops any answer still on its way.
    const int request = ++generation_;
    const TypedHand typed = ReadTypedHand(cardsEdit_->text(), *type);
    if (!typed.cards) {
        // Blank text gets a plain prompt. Any other text that is not a hand gets the reader's
        // error as a sentence, shown in red.
        message_->setText(cardsEdit_->text().trimmed().isEmpty()
                              ? QStringLiteral("Type five cards or pick them from the deck below.")
                              : Sentence(typed.error));
        message_->setStyleSheet(cardsEdit_->text().trimmed().isEmpty() ? QString() : QStringLiteral("color: #b00000;"));
        analysis_.reset();
        compared_.reset();
        ShowHolds(std::nullopt);
        return;
    }
    message_->setStyleSheet(QString());
    message_->setText(QStringLiteral("Working out every hold\u2026"));
    // The holds of the cards before are not shown against these.
    analysis_.reset();
    compared_.reset();
    ShowHolds(std::nullopt);
    // The figures are shared by the work and the completion, so they live until both have run,
    // wherever the work runs.
    auto figures = std::make_shared<Figures>();
    // The work captures copies of the game, the coins, the cards and the second game, so it reads
    // no widget while it runs.
    auto work = [figures, type = *type, coins = coins_->value(), deal = *typed.cards, other = ComparedGameChoice()] {
        try {
            figures->analysis = AnalyseHand(type, coins, deal);
            if (other)
                figures->compared = CompareAt(*other, coins, deal);
        } catch (const std::exception& e) {
            figures->problem = QString::fromUtf8(e.what());
        }
    };
    // The completion checks a guarded pointer, so a window closed in the meantime is not touched.
    QPointer<frmAnalyseHand> window(this);
    auto done = [window, request, figures] {
        if (window)
            window->Arrived(request, *figures);
    };
    if (BackgroundWork* background = trainer_.background) {
        background->Run(std::move(work), std::move(done), true);
    } else {
        // Without background work, the analysis runs at once on this thread, before Reanalyse
        // returns.
        work();
        done();
    }
}

void frmAnalyseHand::Arrived(int generation, const Figures& figures)
{
    if (generation != generation_)
        return;  // the cards or the game changed meanwhile
    ReportFailures(host_, windowTitle(), [&] {
        analysis_ = figures.analysis;
        compared_ = figures.compared;
        // When there is a problem, it replaces the summary line; the summary is built only when
        // there is none.
        message_->setText(figures.problem.isEmpty()
                              ? QStringLiteral("%1, %2 coins: %3 holds ranked.")
                                    .arg(GameTitle(analysis_->type))
                                    .arg(analysis_->coins)
                                    .arg(analysis_->holds.size())
                              : Sentence(figures.problem));
        ShowHolds(std::nullopt);
    });
}

// Rebuilds the holds list from analysis_ in ShownOrder and shades tied holds. It selects
// `keepSelected` if that hold is still listed, else the first row, and then refreshes the final
// hands and the table lines.
void frmAnalyseHand::ShowHolds(std::optional<unsigned> keepSelected)
{
    // Signals are blocked while the rows are replaced, and ShowEndings is called once at the end
    // instead of on every change.
    const QSignalBlocker block(holds_);
    holds_->clearContents();
    shownOrder_.clear();
    const bool comparing = analysis_ && compared_;
    // The window widens for the second game's column, as far as the screen allows, rather than hide
    // it behind a scroll bar.
    const bool widen = comparing && holds_->isColumnHidden(kCompared);
    holds_->setColumnHidden(kCompared, !comparing);
    // The window widens only when the column goes from hidden to shown, and it never shrinks; a
    // window already at the screen cap stays as it is.
    if (widen)
        resize(SizeWithinScreen(this, size() + QSize(comparedWidth_, 0)).expandedTo(size()));
    // A new header item is set each time, naming the second game or left empty.
    holds_->setHorizontalHeaderItem(kCompared, new QTableWidgetItem(comparing ? QStringLiteral("At %1").arg(GameTitle(compared_->type)) : QString()));
    if (!analysis_) {
        holds_->setRowCount(0);
        copy_->setEnabled(false);
        compareVerdict_->clear();
        ShowEndings();
        ShowTableLines();
        return;
    }
    copy_->setEnabled(true);
    shownOrder_ = ShownOrder(*analysis_, higherSdFirst_->isChecked());
    holds_->setRowCount(static_cast<int>(shownOrder_.size()));
    // Row 0 is selected unless the kept hold is found.
    int selectedRow = 0;
    // Tied holds share the palette's alternate base colour as their background.
    const QColor tieShade = palette().alternateBase().color();
    for (int row = 0; row < static_cast<int>(shownOrder_.size()); ++row) {
        const int index = shownOrder_[static_cast<std::size_t>(row)];
        const HoldRowText text = RowText(*analysis_, index);
        const QString cells[] = {text.place, text.hold, text.credits, text.perCoin, text.fromBest, text.deviation, text.winChance,
                                 comparing ? ComparedValue(*compared_, analysis_->holds[static_cast<std::size_t>(index)].value.held) : QString()};
        for (int column = 0; column < kHoldColumns; ++column) {
            // Every column except the hold's symbols is right-aligned as a number.
            QTableWidgetItem* item = Cell(cells[column], column != kHold);
            if (IsTied(*analysis_, index))
                item->setBackground(tieShade);
            holds_->setItem(row, column, item);
        }
        // A screen reader reads the row's hold with its value, not the bare symbols.
        holds_->item(row, kHold)->setData(Qt::AccessibleTextRole, text.spoken);
        holds_->item(row, kHold)->setToolTip(text.spoken);
        // Holds are matched by their `held` value, because the order of the rows may have changed.
        if (keepSelected && analysis_->holds[static_cast<std::size_t>(index)].value.held == *keepSelected)
            selectedRow = row;
    }
    holds_->setCurrentCell(selectedRow, kHold);
    compareVerdict_->setText(comparing ? ComparedVerdict(*analysis_, *compared_) : QString());
    ShowEndings();
    ShowTableLines();
}

// Shows the final hands of the current row's hold, with its count of draws: a count of 1 reads "1
// draw" and any other count reads "draws". Without a valid row, the list and the chart are
// emptied.
void frmAnalyseHand::ShowEndings()
{
    const int row = holds_->currentRow();
    if (!analysis_ || row < 0 || row >= static_cast<int>(shownOrder_.size())) {
        endingsTitle_->setText(QStringLiteral("&Final hands:"));
        endings_->setRowCount(0);
        chart_->Show({});
        return;
    }
    // Rows index shownOrder_, which maps each row back to the analysis's own order of holds.
    const int index = shownOrder_[static_cast<std::size_t>(row)];
    const AnalysedHold& hold = analysis_->holds[static_cast<std::size_t>(index)];
    const int64_t draws = hold.detail.Draws();
    endingsTitle_->setText(QStringLiteral("&Final hands of %1 (%2 %3):")
                               .arg(HoldSymbols(analysis_->deal, hold.value.held), FormatThousands(draws),
                                    draws == 1 ? QStringLiteral("draw") : QStringLiteral("draws")));
    const std::vector<EndingRow> rows = EndingRows(*analysis_, index);
    endings_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const EndingRow& ending = rows[static_cast<std::size_t>(r)];
        endings_->setItem(r, 0, Cell(ending.hand, false));
        endings_->setItem(r, 1, Cell(ending.drawsText, true));
        endings_->setItem(r, 2, Cell(ending.chanceText, true));
    }
    chart_->Show(rows);
}

// Writes each table size's verdict, or a dash when there is no analysis, and keeps the poll timer
// running exactly while some verdict is not ready.
void frmAnalyseHand::ShowTableLines()
{
    bool waiting = false;
    if (!analysis_) {
        for (QLabel* line : tableLines_)
            line->setText(QStringLiteral("\u2014"));
        tablesNote_->clear();
    } else {
        const std::vector<TableLineVerdict> verdicts = TableLineVerdicts(trainer_.tables.get(), *analysis_);
        for (std::size_t size = 0; size < tableLines_.size(); ++size) {
            // Sizes beyond the verdicts returned read as having no tables in this program.
            tableLines_[size]->setText(size < verdicts.size() ? verdicts[size].text : QStringLiteral("no tables in this program"));
            // The accessible name joins the size name and its verdict, so a screen reader says
            // which size a line belongs to.
            tableLines_[size]->setAccessibleName(QLatin1String(kTableSizeNames[size]) + QStringLiteral(": ") +
                                                 tableLines_[size]->text());
            waiting = waiting || (size < verdicts.size() && !verdicts[size].ready);
        }
        // The note appears only for fewer than kMaxCoins coins; 1 coin reads "for 1 coin" and 3
        // coins read "for 3 coins".
        tablesNote_->setText(analysis_->coins == kMaxCoins
                                 ? QString()
                                 : QStringLiteral("The tables are made for five coins; the values beside them are for %1.")
                                       .arg(analysis_->coins == 1 ? QStringLiteral("1 coin")
                                                                  : QStringLiteral("%1 coins").arg(analysis_->coins)));
        tablesNote_->setVisible(!tablesNote_->text().isEmpty());
    }
    // The timer is started only when it is idle, so a running timer is not restarted on each poll.
    if (waiting && !tablesPoll_->isActive())
        tablesPoll_->start();
    else if (!waiting)
        tablesPoll_->stop();
}

// Copies nothing when there is no analysis; the button is disabled in that case.
void frmAnalyseHand::Copy()
{
    if (analysis_)
        QGuiApplication::clipboard()->setText(CopyText(*analysis_));
}

// Reuses an analysis window that is a direct child of `parent`, or else makes one that deletes
// itself when closed. A given deal is loaded, and then the window is shown, raised and activated.
frmAnalyseHand* ShowAnalyseHand(Host& host, const Round& round, TrainerState& trainer, QWidget* parent,
                                const std::optional<DrawnDeal>& deal)
{
    // Without a parent there is nothing to search, so each call makes a new window.
    auto* window = parent ? parent->findChild<frmAnalyseHand*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new frmAnalyseHand(host, round, trainer, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (deal)
        window->ShowDeal(*deal);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Opens the analysis window with the deal that DealToAnalyse picks from the round and the session,
// if there is one.
void AnalyseThisDeal(Host& host, const Round& round, TrainerState& trainer, const SessionRecording& session,
                     QWidget* parent)
{
    ShowAnalyseHand(host, round, trainer, parent, DealToAnalyse(round, session));
}

}  // namespace qn
