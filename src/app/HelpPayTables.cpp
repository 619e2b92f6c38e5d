/*
 * Builds the help file's pay tables in HTML. PayTablesHtml writes one table for each game from
 * AllGameTypes, with a row per pay row and a column for each bet from 1 to kMaxCoins, taking every
 * cell from PayCellText. FillHelpTemplate places those tables at the template's marker.
 */
#include "app/HelpPayTables.h"

#include "rules/GameVariants.h"
#include "stats/GameStats.h"
#include "table/PayTableText.h"

namespace qn {

QString PayTablesHtml()
{
    QString html;
    for (GameType type : AllGameTypes()) {
        // Game names, hand names and cells are all HTML-escaped, so characters such as & or < show
        // as text.
        html += QStringLiteral("<h3>%1</h3>\n<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n")
                    .arg(GameNameOf(type).toHtmlEscaped());
        html += QStringLiteral("<tr><th>Hand</th>");
        for (int coins = 1; coins <= kMaxCoins; ++coins)
            html += QStringLiteral("<th>%1</th>").arg(coins);
        html += QStringLiteral("</tr>\n");
        const auto rows = PayRowsOf(type);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            html += QStringLiteral("<tr><td>%1</td>").arg(QString::fromUtf8(rows[row].handName).toHtmlEscaped());
            for (int coins = 1; coins <= kMaxCoins; ++coins)
                html += QStringLiteral("<td align=\"right\">%1</td>").arg(PayCellText(type, row, coins).toHtmlEscaped());
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    return html;
}

QString FillHelpTemplate(const QString& helpTemplate)
{
    QString filled = helpTemplate;
    // QString::replace changes every marker in the copy. A template without the marker comes back
    // unchanged.
    return filled.replace(QStringLiteral("<!--PAY-TABLES-->"), PayTablesHtml());
}

}  // namespace qn
