/*
 * Builds the Credit Bank receipt: the receipt's captions in a left column, its amounts
 * right-aligned beside them, and an OK button that accepts, with the window fixed to its contents'
 * size.
 */
#include "qt/frmCashOut.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qn {
namespace {

// Turns CRLF breaks into plain newlines so each caption and amount sits on its own line.
QString Lines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

frmCashOut::frmCashOut(const CashOutReceiptForm& receipt, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Credit Bank"));
    Label1 = new QLabel(Lines(receipt.Captions()));
    Label2 = new QLabel(Lines(receipt.Amounts()));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setMinimumWidth(80);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);  // Enter closes; Esc closes any dialog

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Label2, 0, 1);
    layout->addWidget(btnOK, 1, 0, 1, 2, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qn
