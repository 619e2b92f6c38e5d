#pragma once
// The deck as a grid of buttons, a suit a row (and the Joker where the game has one), to pick the
// five cards of a hand with the mouse or the keyboard. It is one stop in the tab order: the arrow
// keys move between the cards and Space picks or puts back the one with the focus. Each button's
// accessible name is the card's spoken name, and its checked state says whether it is picked.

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

    void SetJokerShown(bool shown);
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

    std::array<QToolButton*, 53> buttons_{};  // by card code, the Joker at 0
    int16_t tabStop_ = 1;
};

}  // namespace qn
