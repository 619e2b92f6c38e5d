#pragma once
// The pay tables of the help file, as HTML, composed from the pay constants the payout uses so
// that the help cannot disagree with the machine.

#include <QString>

namespace qn {

// One table per game: a row per paying hand, a column per coin bet.
QString PayTablesHtml();

// The help template with its "<!--PAY-TABLES-->" marker replaced by the pay tables.
QString FillHelpTemplate(const QString& helpTemplate);

}  // namespace qn
