#include "qt/frmGameAnalysis.h"

#include "play/Game.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qn {

frmGameAnalysis::frmGameAnalysis(const GameAnalysisView& view, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGameAnalysis"));
    setWindowTitle(QStringLiteral("Game Analysis"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(view.heading, this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setAlignment(Qt::AlignHCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* returnLine = new QLabel(view.returnLine, this);
    returnLine->setObjectName(QStringLiteral("lblReturn"));
    returnLine->setAlignment(Qt::AlignHCenter);
    layout->addWidget(returnLine);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const auto add = [&](int row, int column, const QString& text, Qt::Alignment alignment, bool header = false) {
        auto* label = new QLabel(text, this);
        label->setAlignment(alignment);
        if (header)
            label->setFont(bold);
        grid->addWidget(label, row, column);
    };
    add(0, 0, QStringLiteral("Hand"), Qt::AlignLeft, true);
    add(0, 1, QStringLiteral("Pays"), Qt::AlignRight, true);
    add(0, 2, QStringLiteral("Chance"), Qt::AlignRight, true);
    int row = 1;
    for (const AnalysisRow& r : view.rows) {
        add(row, 0, r.label, Qt::AlignLeft);
        add(row, 1, r.pays, Qt::AlignRight);
        add(row, 2, r.chance, Qt::AlignRight);
        ++row;
    }
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowGameAnalysis(Game& game, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<GameAnalysisView> view = AnalyseChosenGame(game);
    QApplication::restoreOverrideCursor();
    if (!view)
        return;
    frmGameAnalysis(*view, parent).exec();
}

}  // namespace qn
