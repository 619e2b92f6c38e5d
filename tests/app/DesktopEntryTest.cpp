// The Exec line of the .desktop entry gives back the program path exactly when a desktop parses
// it, whatever blanks, quotes, "$" or "\" the path holds; the written entry passes
// desktop-file-validate, and with the real database tools a ".qn2" file has the registered type.

#include "app/AppStreamMetainfo.h"
#include "app/DesktopEntry.h"
#include "app/FileTypeRegistration.h"
#include "qt/QtDesktopIntegration.h"
#include "support/TestGame.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace qn::test {
namespace {

// Undoes the escapes of a .desktop string value.
QString UnescapeValue(const QString& value)
{
    // A backslash and the character after it become one character: \s, \n, \t and \r give their
    // blanks, and anything else gives the character itself, so a doubled backslash gives one. A
    // backslash at the very end is kept as it is. Example: the value text a\\$b gives a\$b, which
    // ParseExec then reads as a$b inside quotes.
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += next;  // "\\" and anything else
        }
    }
    return out;
}

// Splits an unescaped Exec value into its arguments with `file` for %f, as the Desktop Entry rules
// say; nothing when the value breaks them (a reserved character outside quotes, a bad escape, an
// open quote).
std::optional<QStringList> ParseExec(const QString& exec, const QString& file)
{
    // Outside quotes, any of these ends the parse with nothing. Inside quotes they are kept
    // literally, since the quoted branch never looks at this list. The blank is not here because
    // it separates arguments.
    const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    // Only these four may follow a backslash inside quotes; any other escape fails.
    const QString escapable = QStringLiteral("\"`$\\");
    QStringList args;
    QString current;
    // inArg tells an empty quoted argument from no argument at all: the opening quote sets it, so
    // "" adds an empty string when a blank or the end arrives.
    bool inArg = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes, a closing quote ends the quoting but not the argument, so text may go on
        // right after it and join the same argument.
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\')) {
                if (i + 1 == exec.size() || !escapable.contains(exec[i + 1]))
                    return std::nullopt;
                current += exec[++i];
            } else if (c == QLatin1Char('%')) {
                // Only %% is allowed here, giving one %; a %f inside quotes fails.
                if (i + 1 == exec.size() || exec[i + 1] != QLatin1Char('%'))
                    return std::nullopt;  // field codes are not allowed inside quotes
                current += exec[++i];
            } else {
                current += c;
            }
            continue;
        }
        // A blank closes the argument. A run of blanks adds nothing more, because inArg is false
        // after the first blank.
        if (c == QLatin1Char(' ')) {
            if (inArg)
                args += current;
            current.clear();
            inArg = false;
        } else if (c == QLatin1Char('"')) {
            quoted = inArg = true;
        } else if (c == QLatin1Char('%')) {
            if (i + 1 == exec.size())
                return std::nullopt;
            const QChar code = exec[++i];
            if (code == QLatin1Char('%'))
                current += code;
            else if (code == QLatin1Char('f'))
                current += file;
            else
                return std::nullopt;
            inArg = true;
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArg = true;
        }
    }
    // A quote still open at the end fails even when the text before it is well formed.
    if (quoted)
        return std::nullopt;
    if (inArg)
        args += current;
    return args;
}

TEST(DesktopEntry, ExecLinesFollowTheQuotingRules)
{
    struct QuoteCase {
        const char* path;
        const char* exec;  // as written in the file
    };
    // Each exec is the text as stored, after both layers of escaping. The Exec quoting puts a
    // backslash before "$", a quote or a backslash inside quotes, and the string escaping of the
    // file doubles every backslash again. So one backslash in the path becomes four in the file,
    // and "$" becomes \\$. A path with no blanks or reserved characters stays unquoted, with only
    // its % doubled.
    const QuoteCase cases[] = {
        {"/usr/bin/quintaro", "/usr/bin/quintaro %f"},
        {"/opt/My Games/quintaro", "\"/opt/My Games/quintaro\" %f"},
        {"/opt/$HOME/q", "\"/opt/\\\\$HOME/q\" %f"},
        {"/opt/say \"hi\"/q", "\"/opt/say \\\\\"hi\\\\\"/q\" %f"},
        {"/opt/back\\slash/q", "\"/opt/back\\\\\\\\slash/q\" %f"},
        {"/opt/100%/q", "/opt/100%%/q %f"},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(ExecLine(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(DesktopEntry, TheParserReadsHandWrittenExecLines)
{
    const QString file = QStringLiteral("/home/pat/game.qn2");
    // Hand-written values that are already unescaped check the parser itself before it is used to
    // judge ExecLine's output.
    EXPECT_EQ(ParseExec(QStringLiteral("\"/a b/q\" %f"), file), (QStringList{"/a b/q", file}));
    EXPECT_EQ(ParseExec(QStringLiteral("\"/a \\$b \\\"c\\\" \\\\d\" %f"), file),
              (QStringList{"/a $b \"c\" \\d", file}));
    EXPECT_EQ(ParseExec(QStringLiteral("/a/100%% %f"), file), (QStringList{"/a/100%", file}));
    EXPECT_EQ(ParseExec(QStringLiteral("/a $b %f"), file), std::nullopt);      // "$" unquoted
    EXPECT_EQ(ParseExec(QStringLiteral("\"/a \\x\" %f"), file), std::nullopt);  // bad escape
    EXPECT_EQ(ParseExec(QStringLiteral("\"/a b %f"), file), std::nullopt);     // open quote
    EXPECT_EQ(UnescapeValue(QStringLiteral("\"a\\\\$b\" \\s")), QStringLiteral("\"a\\$b\"  "));
}

TEST(DesktopEntry, EveryProgramPathParsesBackToItself)
{
    // Paths that touch every rule: blanks, both quote marks, "$", backslashes including one before
    // a slash, %, backquotes, a tab and a newline, non-ASCII letters and the reserved shell
    // characters.
    const char* const paths[] = {
        "/usr/bin/quintaro",
        "/home/pat/My Games/quintaro",
        "/home/o'neil/\"quoted\"/$HOME/quintaro",
        "/srv/back\\slash\\/quintaro",
        "/tmp/100% sure/`tick`/quintaro",
        "/tmp/tab\there/new\nline/quintaro",
        "/opt/ünïcödé & more;(x)|<y>*?#~/quintaro",
    };
    // The file path holds a blank and a "$" of its own, and %f must hand it over unchanged.
    const QString file = QStringLiteral("/home/pat/Saved Games/evening $1.qn2");
    for (const char* path : paths) {
        const QString program = QString::fromUtf8(path);
        const QString written = ExecLine(program);
        // A raw newline would end the key line, so it must reach the file escaped. UnescapeValue
        // restores it, and the quoted branch of ParseExec keeps it.
        EXPECT_FALSE(written.contains(QLatin1Char('\n'))) << path;
        // Both layers are undone in the order a desktop reads them: the string escapes first, then
        // the Exec quoting.
        EXPECT_EQ(ParseExec(UnescapeValue(written), file), (QStringList{program, file})) << path;
    }
}

// With the real tools, under a temporary data folder.
struct RealTools : ::testing::Test {
    // root is declared before data, so it exists when data's initializer asks it for a path;
    // members are initialized in declaration order.
    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("share"));

    // Registers the file type under the temporary data folder, with the database tools run as real
    // processes. Each test then checks host.messages for warnings.
    void Register(TestGame& t, const QString& programPath)
    {
        t.state.sAppTitle = QStringLiteral("Quintaro");
        t.host.desktop.dataFolder = data;
        t.host.desktop.programPath = programPath;
        t.host.desktop.runTool = [](const QString& program, const QStringList& arguments) {
            return RunToolProcess(program, arguments);
        };
        RegisterFileType(t.host, t.state.sAppTitle);
    }
};

TEST_F(RealTools, TheWrittenEntryPassesDesktopFileValidate)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    TestGame t;
    // A program path with a blank, a "$" and quotes, so the validator sees the quoted Exec form
    // with escapes.
    Register(t, QStringLiteral("/opt/Dollar $ \"Quote\" Games/quintaro"));
    EXPECT_TRUE(t.host.messages.empty());
    QProcess validate;
    validate.start(validator, {DesktopEntryPath(data)});
    // The wait is capped at 30 seconds, so a hung tool fails the test instead of blocking the run.
    ASSERT_TRUE(validate.waitForFinished(30000));
    // The validator's report is printed only when its exit code is not zero.
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST(AppStreamMetainfo, NamesNoAddressTheGameDoesNotHave)
{
    const QByteArray text = AppStreamMetainfoText();
    // This check runs before the skip, so it holds even where the validator is not installed.
    EXPECT_FALSE(text.contains("://")) << text.toStdString();
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("%1.metainfo.xml").arg(QLatin1String(kAppStreamId)));
    QFile file(path);
    // write returns the number of bytes written, so a short write fails the check as well.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QProcess validate;
    // --no-net keeps the validation from using the network.
    validate.start(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST_F(RealTools, AGameFileHasTheRegisteredType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "xdg-mime or update-mime-database is not installed";
    TestGame t;
    Register(t, QStringLiteral("/usr/bin/quintaro"));
    ASSERT_TRUE(t.host.messages.empty());
    ASSERT_TRUE(QFile::exists(MimeTypeEntryPath(data)));

    // The game file name holds a blank and ends in ".qn2", the pattern the registration writes.
    const QString game = root.filePath(QStringLiteral("evening game.qn2"));
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Quintaro game\r\n");
    file.close();
    QProcess query;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_DATA_HOME points the query at the temporary data folder, where the registration wrote
    // its MIME files.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    query.setProcessEnvironment(env);
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), game});
    ASSERT_TRUE(query.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(query.readAllStandardOutput()).trimmed(), GameFileMimeType());
    // Pins the type string as well, so a change to GameFileMimeType cannot pass just by agreeing
    // with itself.
    EXPECT_EQ(GameFileMimeType(), QStringLiteral("application/x-quintaro20-file"));
}

}  // namespace
}  // namespace qn::test
