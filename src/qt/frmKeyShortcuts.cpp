/*
 * Builds the fixed-size keyboard-shortcuts dialog. Each column from KeyShortcutColumns becomes one
 * plain-text label at its own twip rectangle, and an OK button is the default.
 */
#include "qt/frmKeyShortcuts.h"

#include "app/KeyShortcuts.h"
#include "table/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace qn {

frmKeyShortcuts::frmKeyShortcuts(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKeyShortcuts"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(PixelsFromTwips(kKeyShortcutsClientTwips).size());
    // Eleven lines must fit 2655 twips (177 px).
    QFont small = font();
    // The size is set in pixels, so the fit does not depend on the system's point size.
    small.setPixelSize(12);
    setFont(small);
    for (const ShortcutColumn& column : KeyShortcutColumns()) {
        auto* label = new QLabel(column.lines.join(QLatin1Char('\n')), this);
        // Each column supplies its own object name and rectangle, so the labels follow the column
        // table however many columns it has.
        label->setObjectName(QLatin1String(column.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(PixelsFromTwips(column.twips));
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(PixelsFromTwips(kKeyShortcutsOkTwips));
    // Being the default, OK takes Enter as well as a click.
    ok->setDefault(true);
    // Escape rejects the dialog, which closes it just as OK does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qn
