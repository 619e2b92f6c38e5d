/*
 * Shows every card code as a checkable tool button, keyed by code in buttons_: four suit rows of
 * thirteen ranks and the two Jokers in a fourteenth column. A click moves the single tab stop to
 * that card and emits cardClicked. The picker does not check the button itself beyond the button's
 * own toggle; ShowPicked sets the check states from the caller's list. An event filter on each
 * button turns arrow keys into MoveFocus, which wraps around the grid. SetJokersShown hides Joker
 * buttons and moves the tab stop off any Joker it hides.
 */
#include "qt/CardPicker.h"

#include "rules/Cards.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace qn {
namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;

// Spades first, as card tables usually list the suits; the codes run hearts, diamonds, clubs, spades.
constexpr std::array<int, kSuits> kSuitOfRow{3, 0, 2, 1};

// The code is suit × 13 + column + 1: row 0 is suit 3, so its first column gives 3 × 13 + 0 + 1 =
// 40.
int16_t CardAt(int row, int column)
{
    return static_cast<int16_t>(kSuitOfRow[static_cast<std::size_t>(row)] * kRanks + column + 1);
}

// Inverts CardAt's suit order: card 40 gives suit 39 / 13 = 3, which is row 0. MoveFocus places
// the Jokers before it calls this.
int RowOf(int16_t card)
{
    const int suit = (card - 1) / kRanks;
    for (int row = 0; row < kSuits; ++row)
        if (kSuitOfRow[static_cast<std::size_t>(row)] == suit)
            return row;
    return 0;
}

// Suits 0 and 1 (hearts and diamonds) are red. A Joker is ruled out by name, because its code
// could otherwise divide into a red suit.
bool IsRed(int16_t card)
{
    const int suit = (card - 1) / kRanks;
    return !IsJoker(card) && suit < 2;
}

}  // namespace

CardPicker::CardPicker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickCards"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Every button is at least as wide as the widest label, "10♠", plus two average characters.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("10\u2660")) + 2 * fontMetrics().averageCharWidth();
    auto make = [&](int16_t card) {
        auto* button = new QToolButton(this);
        button->setText(ShownCardName(card));
        button->setAccessibleName(SpokenCardName(card));
        // Both Jokers are spelt "Jk": the second one's name says which it is.
        button->setObjectName(QStringLiteral("card") + ShortCardName(card) + (card == kSecondJoker ? QStringLiteral("2") : QString()));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setMinimumWidth(width);
        // By default a button takes focus only on a click, so Tab does not walk through every
        // card; TakeTabStop gives Tab focus to one button.
        button->setFocusPolicy(Qt::ClickFocus);
        // A picked card stands out clearly: white on the selection colour.
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; padding: 2px; }"
                                             "QToolButton:checked { color: white; background: %2; border: 1px solid %2;"
                                             " border-radius: 2px; }")
                                  .arg(IsRed(card) ? QStringLiteral("#b00000") : QStringLiteral("black"),
                                       palette().highlight().color().name()));
        // Key presses on each button reach eventFilter before the button sees them.
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, card] {
            TakeTabStop(card);
            emit cardClicked(card);
        });
        // The array index is the card code, so ButtonOf, ShowPicked and eventFilter can find a
        // button without a search.
        buttons_[static_cast<std::size_t>(card)] = button;
        return button;
    };
    for (int row = 0; row < kSuits; ++row)
        for (int column = 0; column < kRanks; ++column)
            grid->addWidget(make(CardAt(row, column)), row, column);
    grid->addWidget(make(kJoker), 0, kRanks);
    grid->addWidget(make(kSecondJoker), 1, kRanks);
    // The stretch column after the Jokers keeps the buttons packed to the left.
    grid->setColumnStretch(kRanks + 1, 1);
    // tabStop_ starts at card 1, so this gives that button Tab focus and makes it the focus proxy.
    TakeTabStop(tabStop_);
    setFocusProxy(buttons_[static_cast<std::size_t>(tabStop_)]);
}

QToolButton* CardPicker::ButtonOf(int16_t card) const
{
    // Any code outside IsCardCode gives null, not an out-of-range index.
    return IsCardCode(card) ? buttons_[static_cast<std::size_t>(card)] : nullptr;
}

void CardPicker::SetJokersShown(int jokers)
{
    // The count is clamped: 3 becomes 2 and -1 becomes 0. Hidden buttons keep their places in the
    // grid.
    jokersShown_ = std::clamp(jokers, 0, 2);
    buttons_[kJoker]->setVisible(jokersShown_ > 0);
    buttons_[kSecondJoker]->setVisible(jokersShown_ > 1);
    // When the tab stop sits on a Joker that is now hidden, it moves to CardAt(0, 12), the last
    // rank of the top row.
    if (IsJoker(tabStop_) && !buttons_[static_cast<std::size_t>(tabStop_)]->isVisible())
        TakeTabStop(CardAt(0, kRanks - 1));
}

void CardPicker::ShowPicked(const std::vector<int16_t>& cards)
{
    // Every code is visited, so any card missing from the list is unchecked. setChecked does not
    // emit clicked, so cardClicked is not raised here.
    for (int16_t card = 0; card <= kSecondJoker; ++card)
        buttons_[static_cast<std::size_t>(card)]->setChecked(std::find(cards.begin(), cards.end(), card) != cards.end());
}

// One button holds the picker's place in the tab order: the last one used.
void CardPicker::TakeTabStop(int16_t card)
{
    // The old stop goes back to click focus before the new one takes Tab focus, so only one button
    // is ever a tab stop.
    buttons_[static_cast<std::size_t>(tabStop_)]->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = card;
    buttons_[static_cast<std::size_t>(card)]->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(buttons_[static_cast<std::size_t>(card)]);
}

void CardPicker::MoveFocus(int16_t from, int rows, int columns)
{
    int row = from == kJoker ? 0 : from == kSecondJoker ? 1 : RowOf(from);
    int column = IsJoker(from) ? kRanks : (from - 1) % kRanks;
    // With no Jokers shown, their column drops out of the wrap, so moving right from column 12
    // comes back to column 0.
    const int columnCount = jokersShown_ > 0 ? kRanks + 1 : kRanks;
    // Adding the row count before the modulo keeps the result positive: moving up from row 0 gives
    // (0 − 1 + 4) % 4 = 3.
    row = (row + rows + kSuits) % kSuits;
    column = (column + columns + columnCount) % columnCount;
    // The Jokers stand alone in their column: up and down from one go to the other, and across
    // to the column from any row lands on one of them.
    const int16_t to = column != kRanks ? CardAt(row, column) : jokersShown_ > 1 && row % 2 == 1 ? kSecondJoker : kJoker;
    TakeTabStop(to);
    buttons_[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
}

bool CardPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The watched object is found among the buttons, and its index is its card code.
    const auto it = std::find(buttons_.begin(), buttons_.end(), watched);
    if (it == buttons_.end())
        return false;
    const auto card = static_cast<int16_t>(it - buttons_.begin());
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: MoveFocus(card, 0, -1); return true;
    case Qt::Key_Right: MoveFocus(card, 0, 1); return true;
    case Qt::Key_Up: MoveFocus(card, -1, 0); return true;
    case Qt::Key_Down: MoveFocus(card, 1, 0); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        (*it)->click();
        return true;
    // Any other key, Space included, goes on to the button itself.
    default: return false;
    }
}

}  // namespace qn
