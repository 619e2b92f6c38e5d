/*
 * Builds the freedesktop registration texts: a MIME type derived from the file class name, the
 * shared-mime-info package, and the .desktop entry. The entry's Exec value is built in two layers,
 * QuoteExecArgument first and then EscapeDesktopValue over the whole line. Both texts take their
 * type from GameFileMimeType, so the entry's MimeType line names the type the package defines.
 */
#include "app/DesktopEntry.h"

namespace qn {

QString MimeTypeForClass(const QString& className)
{
    QString subtype = className.toLower();
    subtype.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral("application/x-") + subtype;
}

QString GameFileMimeType()
{
    return MimeTypeForClass(QString::fromLatin1(kFileClassName));
}

QString QuoteExecArgument(const QString& argument)
{
    // Any one of these characters forces double quotes around the argument: blanks, quote marks,
    // the backslash, shell operators, redirections and wildcards.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped;
    // An empty argument is still quoted, giving "", so it stays one argument.
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument) {
        if (reserved.contains(c))
            needsQuotes = true;
        // All four characters that get a backslash are also in the reserved set, so a backslash
        // added here always ends up inside quotes.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
        // A percent sign would start a field code.
        if (c == QLatin1Char('%'))
            escaped += QLatin1Char('%');
    }
    // Example: the path /opt/q$ game has a blank and a dollar, so it becomes "/opt/q\$ game" with
    // quotes.
    return needsQuotes ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

QString EscapeDesktopValue(const QString& value)
{
    QString escaped;
    for (QChar c : value) {
        // Only the backslash and three control characters change; every other character, the quote
        // marks included, passes through as it is.
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString ExecLine(const QString& programPath)
{
    // The %f field code is appended after quoting, so its percent is not doubled. The outer
    // escaping then doubles the backslashes that quoting added; for example, "/opt/q\$ game" %f is
    // written as "/opt/q\\$ game" %f.
    return EscapeDesktopValue(QuoteExecArgument(programPath) + QStringLiteral(" %f"));
}

QByteArray MimePackageText()
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <icon name=\"%3\"/>\n"
                       "    <glob pattern=\"%4\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(GameFileMimeType(), QString::fromLatin1(kFileTypeDescription), QString::fromLatin1(kIconName),
                 QString::fromLatin1(kGameFileGlob));
    return text.toUtf8();
}

QByteArray DesktopEntryText(const QString& programPath)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Quintaro\n"
                                        "GenericName=Video Poker\n"
                                        "Comment=Video poker casino machine\n"
                                        "Exec=%1\n"
                                        "Icon=%2\n"
                                        "Terminal=false\n"
                                        "Categories=Game;CardGame;\n"
                                        "MimeType=%3;\n")
                             .arg(ExecLine(programPath), QString::fromLatin1(kIconName), GameFileMimeType());
    return text.toUtf8();
}

}  // namespace qn
