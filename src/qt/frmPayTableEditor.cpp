/*
 * Runs a modal editor in which the player picks a game, types each pay of its table into spin
 * boxes, sees the typed table's return and deviation beside those of the game started from, and
 * saves, renames or deletes named tables. StartFrom rebuilds the spin-box rows for a game and
 * resets the name and buttons. Every spin-box or name change runs PaysChanged, which checks the
 * typed table, enables Save and hands the pays to the preview. The preview's callback and the
 * figures listener both land in ShowFigures. Save, Rename and Delete run the injected commands
 * and, when one returns a table, refill the picker and restart from it.
 */
#include "qt/frmPayTableEditor.h"

#include "app/GameChoiceList.h"
#include "app/PayTableLibrary.h"
#include "files/SavedPayTablesFile.h"
#include "play/Round.h"
#include "play/TrainerState.h"
#include "qt/GuardedSlot.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qn {

namespace {

const QString kEditorTitle = QStringLiteral("Pay Table Editor");

// A saved table keeps in savedFrom the index of the game it was made from, and a negative
// savedFrom marks a game that is its own base, so savedFrom 3 gives GameType(3).
GameType BaseOf(GameType type)
{
    return type->savedFrom >= 0 ? GameType(static_cast<std::size_t>(type->savedFrom)) : type;
}

// The newest version of a table: the game being played may be one saved over during its hand.
GameType NewestOf(GameType type)
{
    // For a removed type, takes the saved game now bearing its saved name; if there is none, falls
    // back to the game it was made from.
    return type->removed ? SavedGameNamed(SavedName(type)).value_or(BaseOf(type)) : type;
}

// The picker line is the name, two spaces, then the pays in parentheses.
QString PickerText(const GameChoice& choice)
{
    return choice.name + QStringLiteral("  (") + choice.pays + QLatin1Char(')');
}

}  // namespace

// base_ is computed from start_, so start_ must stay declared before base_ in the class for this
// initialisation order to hold.
frmPayTableEditor::frmPayTableEditor(Host& host, const Round& round, TrainerState& trainer, PayTableCommands commands,
                                     QWidget* parent)
    : QDialog(parent), host_(host), trainer_(trainer), commands_(std::move(commands)),
      start_(NewestOf(CurrentGameType(round))), base_(BaseOf(start_))
{
    setObjectName(QStringLiteral("frmPayTableEditor"));
    setWindowTitle(kEditorTitle);
    // Drops the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* pick = new QFormLayout;
    gameBox_ = new QComboBox(this);
    gameBox_->setObjectName(QStringLiteral("cboStartFrom"));
    pick->addRow(QStringLiteral("&Start from:"), gameBox_);
    layout->addLayout(pick);

    auto* middle = new QHBoxLayout;
    auto* paysBox = new QGroupBox(QStringLiteral("Pays per coin"), this);
    grid_ = new QGridLayout(paysBox);
    middle->addWidget(paysBox);

    auto* figures = new QGroupBox(QStringLiteral("Perfect play at %1 coins").arg(kChoiceCoins), this);
    auto* figureGrid = new QGridLayout(figures);
    const auto label = [&](const QString& text, const char* name) {
        auto* l = new QLabel(text, figures);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    figureGrid->addWidget(label(QStringLiteral("This table"), "lblTypedTitle"), 0, 1);
    startTitle_ = label({}, "lblStartTitle");
    startTitle_->setWordWrap(true);
    figureGrid->addWidget(startTitle_, 0, 2);
    figureGrid->addWidget(label(QStringLiteral("Return:"), "lblReturnCaption"), 1, 0);
    figureGrid->addWidget(label(QStringLiteral("Std. dev.:"), "lblDeviationCaption"), 2, 0);
    typedReturn_ = label({}, "lblTypedReturn");
    typedDeviation_ = label({}, "lblTypedDeviation");
    startReturn_ = label({}, "lblStartReturn");
    startDeviation_ = label({}, "lblStartDeviation");
    figureGrid->addWidget(typedReturn_, 1, 1);
    figureGrid->addWidget(typedDeviation_, 2, 1);
    figureGrid->addWidget(startReturn_, 1, 2);
    figureGrid->addWidget(startDeviation_, 2, 2);
    // Column 1 fits a figure as wide as "100.0000 %" plus 12 pixels, so the column keeps its width
    // as the figures change; column 2 is sized to a sample game title, and longer titles wrap.
    figureGrid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("100.0000 %")) + 12);
    figureGrid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("Jacks or Better 9/6")));
    problem_ = label({}, "lblProblem");
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    // The problem text spans all three columns; the stretch on row 4 keeps the rows above packed
    // at the top.
    figureGrid->addWidget(problem_, 3, 0, 1, 3);
    figureGrid->setRowStretch(4, 1);
    middle->addWidget(figures, 1);
    layout->addLayout(middle);

    auto* saving = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("txtName"));
    name_->setMaxLength(kMaxSavedNameLength);
    name_->setPlaceholderText(QStringLiteral("a name to save it under"));
    nameLabel->setBuddy(name_);
    saving->addWidget(nameLabel);
    saving->addWidget(name_, 1);
    save_ = new QPushButton(QStringLiteral("Sa&ve"), this);
    save_->setObjectName(QStringLiteral("cmdSave"));
    rename_ = new QPushButton(QStringLiteral("&Rename"), this);
    rename_->setObjectName(QStringLiteral("cmdRename"));
    delete_ = new QPushButton(QStringLiteral("&Delete"), this);
    delete_->setObjectName(QStringLiteral("cmdDelete"));
    // With autoDefault off, none of these buttons becomes the default when focused, so Enter typed
    // in a field does not press Save, Rename or Delete.
    for (QPushButton* button : {save_, rename_, delete_}) {
        button->setAutoDefault(false);
        saving->addWidget(button);
    }
    layout->addLayout(saving);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    // The dialog takes its layout's size and cannot be resized by hand; it regrows whenever
    // StartFrom changes the number of pay rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A failure is reported and the editor stays open with what the player typed.
    connect(save_, &QPushButton::clicked, this, Guarded(host, kEditorTitle, [this] { Save(); }));
    connect(rename_, &QPushButton::clicked, this, Guarded(host, kEditorTitle, [this] { Rename(); }));
    connect(delete_, &QPushButton::clicked, this, Guarded(host, kEditorTitle, [this] { Delete(); }));
    // The name is watched as well because Save is enabled only while the trimmed name is not
    // blank.
    connect(name_, &QLineEdit::textChanged, this, Guarded(host, kEditorTitle, [this] { PaysChanged(); }));

    // Both must exist before StartFrom below, since it reaches PaysChanged, which calls
    // preview_->Show and then ShowFigures, which reads preview_->Figures.
    preview_ = std::make_unique<PayTablePreview>(trainer.background, [this] { ShowFigures(); });
    listener_ = std::make_unique<FiguresListener>(trainer.figures, [this] { ShowFigures(); });
    FillGames(start_);
    StartFrom(start_);
    // activated fires only on the player's choice, and the index maps into games_, which FillGames
    // keeps parallel to the picker's items.
    connect(gameBox_, &QComboBox::activated, this, Guarded(host, kEditorTitle, [this](int index) {
                StartFrom(games_.at(static_cast<std::size_t>(index)));
            }));
}

void frmPayTableEditor::FillGames(GameType selected)
{
    // Blocking signals keeps clear and setCurrentIndex from starting a restart mid-fill. If
    // `selected` is not among the choices, the current item stays the first one added.
    const QSignalBlocker quiet(gameBox_);
    gameBox_->clear();
    games_.clear();
    for (const GameChoice& choice : GameChoices(trainer_)) {
        games_.push_back(choice.type);
        gameBox_->addItem(PickerText(choice));
        if (choice.type == selected)
            gameBox_->setCurrentIndex(gameBox_->count() - 1);
    }
}

// The rows come from base_ while the values come from `type`, so a saved table shows its base
// game's row layout filled with its own pays.
void frmPayTableEditor::StartFrom(GameType type)
{
    start_ = type;
    base_ = BaseOf(type);
    // Deleting the old captions and boxes also takes them out of the grid before the new rows are
    // added at the same positions.
    for (QWidget* widget : rowWidgets_)
        delete widget;
    rowWidgets_.clear();
    payBoxes_.clear();
    rows_ = PayRowsOf(base_);
    int row = 0;
    for (const PayRow& payRow : rows_) {
        auto* box = new QSpinBox;
        // The upper bound keeps each value within what TypedPays narrows to int16_t.
        box->setRange(0, kLargestPay);
        box->setValue(type->pays[payRow.category]);
        box->setAccelerated(true);
        auto* caption = new QLabel(QString::fromUtf8(payRow.handName));
        caption->setBuddy(box);
        grid_->addWidget(caption, row, 0);
        grid_->addWidget(box, row, 1);
        rowWidgets_.push_back(caption);
        rowWidgets_.push_back(box);
        payBoxes_.push_back(box);
        connect(box, &QSpinBox::valueChanged, this, Guarded(host_, kEditorTitle, [this] { PaysChanged(); }));
        ++row;
    }
    // The pays are made after the name field; the keyboard goes through them first.
    QWidget* previous = gameBox_;
    for (QSpinBox* box : payBoxes_) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, name_);
    const QString saved = SavedName(type);
    name_->setText(saved);
    // Rename and Delete apply only to a type with a saved name.
    rename_->setEnabled(!saved.isEmpty());
    delete_->setEnabled(!saved.isEmpty());
    startTitle_->setText(GameTitle(type));
    // Recomputes the problem, Save's state and the figures for the fresh rows.
    PaysChanged();
}

// Starts from start_'s whole table and overwrites only the categories that have a row, so
// categories without a row keep start_'s pays. Row i pairs with payBoxes_[i] because StartFrom
// pushes both in the same order.
HandTable frmPayTableEditor::TypedPays() const
{
    HandTable pays = start_->pays;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        pays[rows_[i].category] = static_cast<int16_t>(payBoxes_[i]->value());
    return pays;
}

void frmPayTableEditor::PaysChanged()
{
    const HandTable pays = TypedPays();
    const QString problem = PayTableProblem(base_, pays);
    problem_->setText(problem);
    // Save needs both an empty problem and a non-blank trimmed name.
    save_->setEnabled(problem.isEmpty() && !name_->text().trimmed().isEmpty());
    preview_->Show(base_, pays);
    ShowFigures();
}

void frmPayTableEditor::ShowFigures()
{
    // Validity is read from problem_'s text, so a callback from the preview or the listener uses
    // the problem PaysChanged last set; an invalid table shows "-" for both figures.
    const bool valid = problem_->text().isEmpty();
    const std::optional<PayTableFigures> typed = preview_->Figures();
    typedReturn_->setText(valid ? ReturnText(typed) : QStringLiteral("-"));
    typedDeviation_->setText(valid ? DeviationText(typed) : QStringLiteral("-"));
    std::optional<PayTableFigures> start;
    // The start column gets figures only when the trainer has an analyser and a perfect play is
    // found at kChoiceCoins; otherwise the texts are made from an empty figure.
    if (trainer_.analyser)
        if (const std::optional<PerfectPlay> play = FindPerfectPlay(trainer_, start_, kChoiceCoins))
            start = PayTableFigures{play->returnRate, play->deviation};
    startReturn_->setText(ReturnText(start));
    startDeviation_->setText(DeviationText(start));
}

void frmPayTableEditor::Save()
{
    // The table started from is passed as the one being edited only when it is a saved table; a
    // built-in start passes nothing.
    const std::optional<GameType> editing = SavedName(start_).isEmpty() ? std::nullopt : std::optional(start_);
    const LibraryChange change = commands_.save(name_->text().trimmed(), base_, TypedPays(), editing);
    // A change with no table leaves the dialog as it is, with what the player typed still in
    // place.
    if (!change.table)
        return;
    // The picker is refilled first, so it lists the saved table and selects it before the rows are
    // rebuilt from it.
    FillGames(*change.table);
    StartFrom(*change.table);
}

void frmPayTableEditor::Rename()
{
    const LibraryChange change = commands_.rename(start_, name_->text().trimmed());
    if (!change.table)
        return;
    FillGames(*change.table);
    StartFrom(*change.table);
}

void frmPayTableEditor::Delete()
{
    const LibraryChange change = commands_.remove(start_);
    if (!change.table)
        return;
    // The deleted table is no longer a choice, so both the picker and the rows go back to its base
    // game.
    FillGames(base_);
    StartFrom(base_);
}

void ShowPayTableEditor(Host& host, const Round& round, TrainerState& trainer, PayTableCommands commands,
                        QWidget* parent)
{
    // The temporary dialog lives until exec returns and is destroyed at the end of the statement.
    frmPayTableEditor(host, round, trainer, std::move(commands), parent).exec();
}

}  // namespace qn
