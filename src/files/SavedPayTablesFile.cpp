/*
 * Reads and writes the players' saved pay tables file. ParseSavedPayTables splits the text into
 * lines and opens a Section at each bracketed line. It passes each Name=value line to ReadLine,
 * then hands the finished section to Finish, which sends it to the played tables, the later lines
 * or the kept lines. LoadSavedPayTables parses the file and registers the tables until
 * SavedTableRoomProblem refuses one. WriteSavedPayTables gathers the saved tables from the
 * playable game types and writes them, between the kept and later lines, through
 * SavedPayTablesText.
 */
#include "files/SavedPayTablesFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>
#include <algorithm>

namespace qn {
namespace {

// Matched in any letter case when read, and always written as "Game".
const QLatin1String kGameKey("Game");

// One section of the file while it is read.
struct Section {
    // The text between the brackets, with any blanks inside them kept.
    QString name;
    // The 1-based line number of the bracketed header.
    int firstLine = 0;
    // Every line of the section as it stood, header and notes included; blank lines are not kept.
    QStringList lines;
    // Set by the Game= line; pay lines read before it fail.
    std::optional<GameType> base;
    // Starts all zero; only rows named in the section are filled.
    HandTable pays{};
    // One flag per row of the base game, sized when the Game= line is read.
    std::vector<bool> rowSeen;
    QString problem;  // the first, with its line number
};

// Only the first call sets the problem, so a section reports its earliest slip and later lines
// cannot overwrite it.
void Fail(Section& section, int lineNumber, const QString& what)
{
    if (section.problem.isEmpty())
        section.problem = QStringLiteral("%1, line %2: %3").arg(section.name).arg(lineNumber).arg(what);
}

void ReadLine(Section& section, int lineNumber, const QString& line)
{
    // Splits at the first '=', so a value may itself contain '='.
    const auto equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return Fail(section, lineNumber, QStringLiteral("\"%1\" is no Name=value line.").arg(line));
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key.compare(kGameKey, Qt::CaseInsensitive) == 0) {
        const std::optional<GameType> base = GameTypeFromId(value);
        // A second Game= line fails whatever its value, so the rows sized for the first game stay
        // valid.
        if (section.base)
            return Fail(section, lineNumber, QStringLiteral("the game is named twice."));
        // A game whose savedFrom is 0 or more is itself a saved table (WriteSavedPayTables picks
        // those), so a table cannot be built on another table.
        if (!base || (*base)->savedFrom >= 0)
            return Fail(section, lineNumber, QStringLiteral("\"%1\" is no built-in game.").arg(value));
        section.base = base;
        section.rowSeen.assign((*base)->rows.size(), false);
        return;
    }
    if (!section.base)
        return Fail(section, lineNumber, QStringLiteral("the Game= line must come before the pays."));
    const auto rows = (*section.base)->rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row names match in any letter case; the first row that matches takes the pay.
        if (key.compare(QString::fromUtf8(rows[r].handName), Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        // Only plain whole numbers pass: "9" reads as 9, "9.5" fails toInt, and "-1" fails the
        // range check.
        const int pay = value.toInt(&ok);
        if (!ok || pay < 0 || pay > kLargestPay)
            return Fail(section, lineNumber,
                        QStringLiteral("the pay \"%1\" is no whole number from 0 to %2.").arg(value).arg(kLargestPay));
        if (section.rowSeen[r])
            return Fail(section, lineNumber, QStringLiteral("%1 is paid twice.").arg(key));
        section.rowSeen[r] = true;
        // Pays are stored by the row's category, not by its position in the rows.
        section.pays[rows[r].category] = static_cast<int16_t>(pay);
        return;
    }
    // Reached only when the key names no row of the base game.
    Fail(section, lineNumber, QStringLiteral("\"%1\" is no hand of %2.").arg(key, GameTitle(*section.base)));
}

// Adds a finished section to the tables or, with its problem, to the kept lines.
void Finish(Section& section, SavedTablesText& result)
{
    // The whole-section checks run only when no line failed, in this order: name, game, every row
    // paid, then the pay table as a whole.
    if (section.problem.isEmpty()) {
        if (const QString problem = SavedNameProblem(section.name); !problem.isEmpty())
            Fail(section, section.firstLine, problem);
        else if (!section.base)
            Fail(section, section.firstLine, QStringLiteral("the section names no game (Game=id)."));
        else if (std::find(section.rowSeen.begin(), section.rowSeen.end(), false) != section.rowSeen.end())
            Fail(section, section.firstLine + static_cast<int>(section.lines.size()) - 1,
                 QStringLiteral("a hand of %1 has no pay.").arg(GameTitle(*section.base)));
        else if (const QString pays = PayTableProblem(*section.base, section.pays); !pays.isEmpty())
            Fail(section, section.firstLine, pays);
    }
    // Only tables already accepted are searched, so the first section of a name is the one that is
    // played.
    const auto earlier = std::find_if(result.tables.begin(), result.tables.end(), [&section](const SavedPayTable& t) {
        return SameSavedName(t.name, section.name);
    });
    // A later section of a taken name goes to laterLines only when it read whole; a damaged one
    // goes to keptLines whatever its name.
    if (section.problem.isEmpty() && earlier != result.tables.end()) {
        // Kept after the tables played, so the one read first stays first.
        result.problems << QStringLiteral("%1, line %2: the table \"%3\" comes earlier (names count the same in any "
                                          "letter case); this one is not played.")
                               .arg(section.name)
                               .arg(section.firstLine)
                               .arg(earlier->name);
        result.laterLines << section.lines;
    } else if (section.problem.isEmpty()) {
        // tables and tableLines grow together, index for index; LoadSavedPayTables cuts both at
        // the same place.
        result.tables.push_back({section.name, *section.base, section.pays});
        result.tableLines.push_back(section.lines);
    } else {
        result.problems << section.problem;
        result.keptLines << section.lines;
    }
}

}  // namespace

// Checks only the base game's rows and reports the first pay out of range; other entries of `pays`
// are ignored.
QString PayTableProblem(GameType base, const HandTable& pays)
{
    bool anyPays = false;
    for (const PayRow& row : base->rows) {
        const int pay = pays[row.category];
        if (pay < 0 || pay > kLargestPay)
            return QStringLiteral("%1 must pay a whole number from 0 to %2.")
                .arg(QString::fromUtf8(row.handName))
                .arg(kLargestPay);
        anyPays = anyPays || pay > 0;
    }
    return anyPays ? QString() : QStringLiteral("At least one hand must pay.");
}

SavedTablesText ParseSavedPayTables(const QString& text)
{
    SavedTablesText result;
    std::optional<Section> section;
    // A final "\n" leaves an empty last line, which the blank-line case drops.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Carriage returns at a line's end are line-end debris (CR LF, or worse from an editor):
        // all of them go, so a line kept as it stands reads the same after every save.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int lineNumber = i + 1;
        const QString trimmed = line.trimmed();
        // Any trimmed line in brackets is a header; the open section is finished first, so Finish
        // sees all of its lines.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            if (section)
                Finish(*section, result);
            section = Section{trimmed.mid(1, trimmed.size() - 2), lineNumber, {line}, {}, {}, {}, {}};
            continue;
        }
        // Notes are kept only inside a section, so notes above the first header are dropped; this
        // includes the note that SavedPayTablesText writes at the top.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            if (section && !trimmed.isEmpty())
                section->lines << line;
            continue;
        }
        // A line before any header is reported and kept on its own.
        if (!section) {
            result.problems << QStringLiteral("line %1: \"%2\" belongs to no table.").arg(lineNumber).arg(trimmed);
            result.keptLines << line;
            continue;
        }
        section->lines << line;
        // ReadLine gets the trimmed text, while `lines` keeps the raw line for rewriting.
        ReadLine(*section, lineNumber, trimmed);
    }
    // The last section has no following header to close it, so it is finished here.
    if (section)
        Finish(*section, result);
    return result;
}

QString SavedPayTablesText(const std::vector<SavedPayTable>& tables, const QStringList& keptLines,
                           const QStringList& laterLines)
{
    QString text = QStringLiteral("# Quintaro's saved pay tables: the pay per coin of each hand.\n");
    // What did not read stays first, where no table's lines can run on into it.
    if (!keptLines.isEmpty())
        text += QStringLiteral("\n") + keptLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const SavedPayTable& table : tables) {
        // Giving every value to one arg call substitutes them in a single pass, so a "%2" inside a
        // table name stays as text.
        text += QStringLiteral("\n[%1]\n%2=%3\n").arg(table.name, kGameKey, GameTypeId(table.base));
        // Rows are written in the base game's order, whatever order the file had.
        for (const PayRow& row : table.base->rows)
            text += QStringLiteral("%1=%2\n").arg(QString::fromUtf8(row.handName)).arg(table.pays[row.category]);
    }
    if (!laterLines.isEmpty())
        text += QStringLiteral("\n") + laterLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

SavedTablesText LoadSavedPayTables(const QString& path)
{
    QFile file(path);
    // A missing file is not a problem: it yields no tables and no report.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        SavedTablesText unread;
        unread.problems << QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
        return unread;
    }
    SavedTablesText read = ParseSavedPayTables(QString::fromUtf8(file.readAll()));
    for (std::size_t i = 0; i < read.tables.size(); ++i) {
        // Room is checked before each registration; the first refusal ends registering, and every
        // table from there on is moved out.
        if (!SavedTableRoomProblem(read.tables[i].name).isEmpty()) {
            // The tables beyond the limit keep their place at the end of the file, ahead of those
            // kept there already, so their order stays.
            QStringList beyond;
            for (std::size_t j = i; j < read.tables.size(); ++j)
                beyond << read.tableLines[j];
            read.problems << QStringLiteral("Quintaro keeps at most %1 saved pay tables: the last %2, from \"%3\" on, "
                                            "are not played.")
                                 .arg(kMaxSavedPayTables)
                                 .arg(read.tables.size() - i)
                                 .arg(read.tables[i].name);
            read.laterLines = beyond + read.laterLines;
            read.tables.erase(read.tables.begin() + static_cast<std::ptrdiff_t>(i), read.tables.end());
            read.tableLines.erase(read.tableLines.begin() + static_cast<std::ptrdiff_t>(i), read.tableLines.end());
            break;
        }
        // Registered only after the room check passed for this table.
        RegisterSavedPayTable(read.tables[i]);
    }
    return read;
}

bool WriteSavedPayTables(const QString& path, const QStringList& keptLines, const QStringList& laterLines,
                         QString& error)
{
    std::vector<SavedPayTable> tables;
    // The tables come from the game records, not from the file, so tables registered since loading
    // are written too.
    for (GameType type : PlayableGameTypes())
        if (type->savedFrom >= 0)
            tables.push_back({SavedName(type), GameType(static_cast<std::size_t>(type->savedFrom)), type->pays});
    // On a first run the program's data folder may not exist yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = QStringLiteral("The folder %1 could not be made.").arg(QFileInfo(path).absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves the old file in place.
    QSaveFile file(path);
    // If opening, writing or committing fails, the save file's own error text is reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(SavedPayTablesText(tables, keptLines, laterLines).toUtf8()) < 0 ||
        !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace qn
