#pragma once
// A small bar chart of a hold's final hands: one bar a hand, its length the chance of ending
// there, the name to its left and the chance to its right. Painted, so it scales with the font.

#include "app/HandAnalysisText.h"

#include <QWidget>
#include <vector>

namespace qn {

class EndingsChart : public QWidget {
    Q_OBJECT
public:
    explicit EndingsChart(QWidget* parent = nullptr);
    void Show(std::vector<EndingRow> rows);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<EndingRow> rows_;
};

}  // namespace qn
