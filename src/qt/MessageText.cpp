/*
 * Turns tab-separated message text into a two-column HTML table, one row per line, with HTML
 * characters escaped.
 */
#include "qt/MessageText.h"

#include <QRegularExpression>
#include <QStringList>

namespace qn {

std::optional<QString> TabbedTextAsTable(const QString& text)
{
    if (!text.contains(QLatin1Char('\t')))
        return std::nullopt;
    // Splits on CRLF, LF or CR. The expression is static, so it is compiled only once.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString rows;
    for (const QString& line : text.split(lineBreak)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            rows += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>")
                        .arg(line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped());
            continue;
        }
        // The whole run of tabs is skipped: "Name\t\tMeaning" gives "Name" and "Meaning", and any
        // later tabs stay in the second column.
        qsizetype meaning = tab;
        while (meaning < line.size() && line.at(meaning) == QLatin1Char('\t'))
            ++meaning;
        rows += QStringLiteral("<tr><td style=\"white-space: nowrap; padding-right: 1em\">%1</td><td style=\"white-space: nowrap\">%2</td></tr>")
                    .arg(line.left(tab).toHtmlEscaped(), line.mid(meaning).toHtmlEscaped());
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">%1</table>").arg(rows);
}

}  // namespace qn
