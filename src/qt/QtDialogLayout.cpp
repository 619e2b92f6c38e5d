/*
 * Builds the shared body of the small input dialogs: the explanation text above one input field,
 * with OK and Cancel aligned right on the row below.
 */
#include "qt/QtDialogLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {

void LayOutInputDialog(QDialog* dialog, QLabel* text, QWidget* input, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(QStringLiteral("OK"));
    cancel = new QPushButton(QStringLiteral("Cancel"));
    ok->setDefault(true);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    text->setBuddy(input);  // a screen reader reads the text as the field's label

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(input);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the wrapped text, at least 320
    // pixels wide, sets the height and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Only Cancel is wired here; OK comes back through the reference so the caller can check the
    // input before accepting.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace qn
