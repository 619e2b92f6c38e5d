// The printed report: drawn into a PDF its text reads back line by line, lined up in a fixed
// pitch, from half an inch left and one inch down; sent to the default printer the job completes;
// with no printer the player gets the long printer message and no job is made. The cases that need
// a printer, or its absence, skip on the other kind of machine and say so.

#include "app/PrintStatsReport.h"
#include "qt/QtReportPrinter.h"
#include "rules/GameError.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "support/PrintSystem.h"
#include "support/StatsTestGame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

constexpr int kPageDpi = 72;  // one pixel a point

GameStats ExampleStats(const QString& title)
{
    StatsGame t("jp", {1234567, 4000, 6172835, 5864193}, {{Flush, 1000}, {TwoPair, 3}});
    t.table.caption = QStringLiteral("Quintaro - ") + title;
    return TakeGameStats(t.state, t.table, t.game.trainer);
}

// A name only this run uses, so its job and file can be told apart from any other.
QString UniqueToken()
{
    return QStringLiteral("qnstats%1x%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
}

// The ink starts half an inch from the left and just below one inch from the top: the first line's
// cell starts there and its capitals sit a little lower.
void ExpectReportPosition(const QString& pdfPath)
{
    const QImage page = RenderFirstPage(pdfPath, kPageDpi);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) could not render " << pdfPath.toStdString();
    const QRect ink = InkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), 36, 3);
    EXPECT_GE(ink.top(), 72);
    EXPECT_LE(ink.top(), 80);
}

// A word and where it starts: on a page its left and top edge in points, in the report its column
// and line in characters.
struct Word {
    QString text;
    double x;
    double y;
};

// The PDF's words (pdftotext -bbox) in reading order.
std::vector<Word> PlacedWords(const QString& pdfPath)
{
    std::vector<Word> words;
    const auto html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!html)
        return words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = word.globalMatch(QString::fromUtf8(*html)); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    // pdftotext may read the columns one after the other; put the words in reading order.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::pair(qRound(a.y), a.x) < std::pair(qRound(b.y), b.x);
    });
    return words;
}

// The report's words as a fixed-pitch page must show them.
std::vector<Word> ExpectedWords(const QStringList& lines)
{
    std::vector<Word> words;
    for (int line = 0; line < lines.size(); ++line) {
        const QString text = ExpandTabs(lines[line]);
        for (int start = 0; start < text.size(); ++start) {
            if (text[start].isSpace())
                continue;
            int end = start;
            while (end < text.size() && !text[end].isSpace())
                ++end;
            words.push_back({text.mid(start, end - start), double(start), double(line)});
            start = end;
        }
    }
    return words;
}

TEST(QtReportPrinter, PdfHasTheReportLinesInOrderLinedUpInAFixedPitch)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QStringList lines = StatsReportLines(ExampleStats(QStringLiteral("Columns")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_EQ(PrintReportLines(printer, lines), 0);

    const std::vector<Word> placed = PlacedWords(pdf);
    const std::vector<Word> expected = ExpectedWords(lines);
    ASSERT_EQ(placed.size(), expected.size()) << "pdftotext (poppler-utils) found too few words in " << pdf.toStdString();
    for (std::size_t i = 0; i < placed.size(); ++i)
        ASSERT_EQ(placed[i].text, expected[i].text) << "word " << i;

    // Character width and line height from the farthest word; every word must then sit on the
    // grid they make, starting half an inch from the left and one inch from the top.
    const auto far = std::max_element(expected.begin(), expected.end(),
                                      [](const Word& a, const Word& b) { return a.x < b.x; });
    const Word& farPlaced = placed[static_cast<std::size_t>(far - expected.begin())];
    const double left = placed.front().x;
    const double top = placed.front().y;
    const double charWidth = (farPlaced.x - left) / far->x;
    const double lineHeight = (placed.back().y - top) / expected.back().y;
    EXPECT_NEAR(left, 36.0, 1.5);            // half an inch, less a glyph's side bearing
    EXPECT_GE(top, 71.0);                    // one inch: the first line's cell starts there
    EXPECT_LE(top, 76.0);
    EXPECT_NEAR(charWidth, 0.6 * 12, 0.3);   // a 12 pt fixed-pitch face
    EXPECT_NEAR(lineHeight, 12 * 1.15, 12 * 0.25);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, left + expected[i].x * charWidth, 0.5) << placed[i].text.toStdString();
        EXPECT_NEAR(placed[i].y, top + expected[i].y * lineHeight, 1.0) << placed[i].text.toStdString();
    }
}

// More lines than a page holds go on to the next page, none lost or repeated.
TEST(QtReportPrinter, LongReportsContinueOnTheNextPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines += QStringLiteral("line%1").arg(i);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_EQ(PrintReportLines(printer, lines), 0);

    const auto info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info);
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(*info));
    EXPECT_GE(pages.captured(1).toInt(), 3);  // about 45 lines of 12 pt fit between the margins
    const auto text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_EQ(QString::fromUtf8(*text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), lines);
}

TEST(QtReportPrinter, NoPrinterGivesTheLongMessageAndNoJob)
{
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    const std::vector<PrintJob> jobsBefore = queue.isNull() ? std::vector<PrintJob>{} : JobsOf(queue.printerName());
    const QString token = UniqueToken();

    StatsGame t("jb96");
    t.table.caption = QStringLiteral("Quintaro - ") + token;
    QtReportPrinter printer([] { return QPrinterInfo(); });
    PrintStatsReport(t.host, t.table, printer, TakeGameStats(t.state, t.table, t.game.trainer));

    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Game Statistics - 482"));
    EXPECT_EQ(t.host.messages[0].text, PrintFailureText(err::PrinterError));
    EXPECT_TRUE(t.host.messages[0].text.contains(QStringLiteral("You don't have a default printer installed.")));
    EXPECT_FALSE(t.table.busy);
    if (!queue.isNull()) {
        // Nothing went to the system's printer instead.
        for (const PrintJob& job : JobsOf(queue.printerName()))
            EXPECT_FALSE(job.name.contains(token)) << "job " << job.id;
    }
}

// A real job on the default printer completes; scripts/test.sh names its own PDF queue in PRINTER
// for the test processes.
TEST(QtReportPrinter, PrintsOnTheSystemsDefaultPrinter)
{
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull())
        GTEST_SKIP() << "no default printer: scripts/test.sh adds a PDF queue (scripts/services/cups.sh) "
                        "and names it in PRINTER";
    const QString token = UniqueToken();
    StatsGame t("dw", {10, 4, 50, 45});
    t.table.caption = QStringLiteral("Quintaro - ") + token;
    QtReportPrinter printer;  // the system's default printer
    PrintStatsReport(t.host, t.table, printer, TakeGameStats(t.state, t.table, t.game.trainer));
    EXPECT_TRUE(t.host.messages.empty());

    // The queue works asynchronously: poll for the finished job and its file, at most 30 s.
    const bool cupsPdf = IsPdfPrinter(queue.printerName());
    std::optional<PrintJob> done;
    QString file;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && (!done || (cupsPdf && file.isEmpty()))) {
        for (const PrintJob& job : JobsOf(queue.printerName()))
            if (job.name.contains(token) && job.state == QLatin1String("completed"))
                done = job;
        for (const QString& folder : CupsPdfFolders())
            for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*%1*.pdf").arg(token)}, QDir::Files))
                file = info.absoluteFilePath();
        QThread::msleep(100);
    }
    ASSERT_TRUE(done) << "no completed job named after " << token.toStdString() << " on " << queue.printerName().toStdString();
    if (!cupsPdf)
        return;  // another printer: its output is not ours to look at
    ASSERT_FALSE(file.isEmpty()) << "no file in " << CupsPdfFolders().join(", ").toStdString();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    pdf.close();
    ExpectReportPosition(file);
    QFile::remove(file);
}

// The default printer looked up for real: where there is none the player gets the printer message.
// ctest runs this one again with no print system to ask (tests/CMakeLists.txt).
TEST(QtReportPrinterWithoutPrinter, TheDefaultPrinterMissingGivesTheLongMessage)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer exists; the ctest entry noprinter: runs this without one";
    StatsGame t("dw", {10, 4, 50, 45});
    QtReportPrinter printer;
    PrintStatsReport(t.host, t.table, printer, TakeGameStats(t.state, t.table, t.game.trainer));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Game Statistics - 482"));
    EXPECT_EQ(t.host.messages[0].text, PrintFailureText(err::PrinterError));
    EXPECT_FALSE(t.table.busy);
}

}  // namespace
}  // namespace qn::test
