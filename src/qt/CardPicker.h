#pragma once
// The deck as a grid of buttons, a suit a row (and the game's Jokers in a column of their own), to pick the
// five cards of a hand with the mouse or the keyboard. It is one stop in the tab order: the arrow
// keys move between the cards and Space picks or puts back the one with the focus. Each button's
// accessible name is the card's spoken name, and its checked state says whether it is picked.

#include "rules/Cards.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QToolButton;

namespace qn {

class CardPicker : public QWidget {
    Q_OBJECT
public:
    explicit CardPicker(QWidget* parent = nullptr);

    void SetJokersShown(int jokers);  // 0, 1 or 2
    // Marks exactly these cards as picked.
    void ShowPicked(const std::vector<int16_t>& cards);
    QToolButton* ButtonOf(int16_t card) const;

signals:
    void cardClicked(int16_t card);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveFocus(int16_t from, int rows, int columns);
    void TakeTabStop(int16_t card);

    std::array<QToolButton*, kSecondJoker + 1> buttons_{};  // by card code, the Jokers at 0 and 53
    int jokersShown_ = 1;
    int16_t tabStop_ = 1;
};

}  // namespace qn
