// The strategy card fits one page of A4 and of Letter at the Beginner and Standard sizes, as a
// PDF; the Strategy Table dialog shows the card where a screen reader reads it and prints, saves
// and copies it; a game that offers multipliers has a Multipliers page, worked out in the background
// when it is looked at.

#include "app/StrategyTableCache.h"
#include "app/StrategyTableReport.h"
#include "qt/QtReportPrinter.h"
#include "qt/frmStrategyTable.h"
#include "support/SteppedWork.h"
#include "support/TestGame.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPageSize>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Counts the page objects in the raw bytes of a PDF file. It returns -1 when the file cannot be
// opened, so a missing file fails any check that expects one page. Reading as Latin-1 turns each
// byte into one character, so binary stream data cannot stop the text search.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead stops the match at "/Type /Pages", the page-tree node, so it counts only the
    // leaf pages. A one-page file holds one of each and counts 1.
    static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(kPage));
}

TEST(StrategyCardPdf, BeginnerAndStandardCardsTakeOnePageOfA4AndLetter)
{
    const QTemporaryDir dir;
    // The outer loop builds a fresh cache and work queue for each game, so each game's tables are
    // prepared from nothing.
    for (const char16_t* id : {u"jb96", u"dw"}) {
        const GameType type = GameTypeWithId(id);
        SteppedWork work;
        StrategyTableCache cache(&work);
        cache.Prepare(type);
        for (int step = 0; step < 3; ++step)  // the deals, then the Standard and Beginner tables
            work.Step();
        for (int size : {0, kStandardTableSize}) {
            const auto table = cache.Table(type, size);
            ASSERT_TRUE(table) << size;
            const StrategyCard card = MakeStrategyCard(type, size, *table);
            for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
                // Each failure is labelled with the game id, the table size and the numeric paper
                // id, since the same expectations run six times per game.
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf16(id)).arg(size).arg(paper).toStdString());
                // Every case writes to the same file name, so the page count on the next line is
                // read from the card just written.
                const QString path = dir.filePath(QStringLiteral("card.pdf"));
                // Both the writer's return value and the page count read back from the file must
                // be 1.
                EXPECT_EQ(WriteHtmlPdf(path, StrategyCardPaperHtml(card), QPageSize(paper)), 1);
                EXPECT_EQ(PdfPages(path), 1);
            }
        }
    }
}

// One table, ready at once.
struct ReadyTables : StrategyTables {
    // Filled in by the test before the dialog is built. Table returns a copy of it for any game
    // and size.
    ShownStrategyTable table;
    std::optional<ShownStrategyTable> Table(GameType, int) override { return table; }
    // With no quoted line and a Prepare that does nothing, these tables never queue background
    // work of their own.
    std::optional<QuotedLine> LineFor(GameType, int, const FiveCards&) override { return std::nullopt; }
    TableProgress ProgressOf(GameType) override { return {3, 3}; }
    void Prepare(GameType) override {}
};

TEST(StrategyTableDialog, ShowsTheCardToAScreenReaderAndPrintsSavesAndCopiesIt)
{
    TestGame t;
    ASSERT_TRUE(UseGame(t.game, QStringLiteral("jb96")));
    auto tables = std::make_shared<ReadyTables>();
    // Two card lines with a figure each. In the hold mask, bit 0 is the first card, so 0b01111
    // keeps A♥ K♥ Q♥ J♥ and throws 2♣, and 0 throws all five.
    tables->table.lines = {QStringLiteral("4 to a royal flush"), QStringLiteral("discard everything")};
    tables->table.figures = {{0.01, 0.0001, true, Hand(QStringLiteral("Ah Kh Qh Jh 2c")), 0b01111},
                             {0.99, 0.0002, true, Hand(QStringLiteral("9s 7d 5h 4c 2s")), 0}};
    tables->table.perfectReturn = 0.9954;
    // These values are read back as percentages with four decimals: 0.9951 shows as "99.5100 %"
    // and the loss 0.0003 as "0.0300 %". The first figure, 0.01, shows as "1.0 %".
    tables->table.returnRate = 0.9951;
    tables->table.loss = 0.0003;
    t.game.trainer.tables = tables;

    frmStrategyTable dialog(t.game.host, t.game.state.round, t.game.table, t.game.menus, t.game.trainer);
    auto* view = dialog.findChild<QTextBrowser*>(QStringLiteral("txtCardStandard"));
    ASSERT_TRUE(view);
    // The whole text is read through the accessibility text interface, from 0 to its character
    // count, which is what a screen reader gets.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
    ASSERT_TRUE(reader && reader->textInterface());
    const QString heard = reader->textInterface()->text(0, reader->textInterface()->characterCount());
    for (const char16_t* words : {u"Jacks or Better 9/6", u"99.5100 %", u"0.0300 %", u"4 to a royal flush",
                                  u"A\u2665 K\u2665 Q\u2665 J\u2665 (throw 2\u2663)", u"1.0 %"})
        EXPECT_TRUE(heard.contains(QString::fromUtf16(words))) << QString::fromUtf16(words).toStdString();

    // Printing goes to the test host's printer, which records one job per print. The job is HTML
    // and is named after the game and the table size.
    dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(t.host.printer.jobs.size(), 1u);
    EXPECT_TRUE(t.host.printer.jobs[0].html);
    EXPECT_EQ(t.host.printer.jobs[0].documentName, QStringLiteral("Jacks or Better 9/6 - Standard strategy table"));

    const QTemporaryDir dir;
    const QString textPath = dir.filePath(QStringLiteral("card.txt"));
    // The queued path answers the next file dialog, so the save writes there without a prompt.
    t.host.fileDialogAnswers.push_back(textPath);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSaveText"))->click();
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(text.readAll());
    // The second line holds nothing, so its saved text names all five cards as thrown.
    EXPECT_TRUE(saved.contains(QString::fromUtf16(u"(throw 9\u2660 7\u2666 5\u2665 4\u2663 2\u2660)"))) << saved.toStdString();

    const QString pdfPath = dir.filePath(QStringLiteral("card.pdf"));
    t.host.fileDialogAnswers.push_back(pdfPath);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSavePdf"))->click();
    EXPECT_EQ(PdfPages(pdfPath), 1);

    dialog.findChild<QPushButton*>(QStringLiteral("cmdCopy"))->click();
    // The saved file ends each line, the last included, with CRLF, while the clipboard text is
    // split on '\n'. The two must give the same lines once the saved file's empty tail is dropped.
    QStringList savedLines = saved.split(QStringLiteral("\r\n"));
    savedLines.removeLast();  // after the last line's end
    EXPECT_EQ(QApplication::clipboard()->text().split(QLatin1Char('\n')), savedLines);
}

TEST(StrategyTableDialog, OnlyGamesThatOfferMultipliersHaveAMultipliersPageWorkedOutWhenLookedAt)
{
    struct Case {
        const char16_t* id;
        bool offers;
    };
    // bp85 and dw offer multipliers; jp does not, so it gets one tab fewer and neither of the
    // multiplier widgets.
    for (const Case c : {Case{u"bp85", true}, Case{u"dw", true}, Case{u"jp", false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.id).toStdString());
        TestGame t;
        ASSERT_TRUE(UseGame(t.game, QString::fromUtf16(c.id)));
        t.game.trainer.tables = std::make_shared<ReadyTables>();
        SteppedWork work;  // outlives the dialog: its queued work finds the dialog gone
        t.game.trainer.background = &work;
        frmStrategyTable dialog(t.game.host, t.game.state.round, t.game.table, t.game.menus, t.game.trainer);
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabSizes"));
        ASSERT_TRUE(tabs);
        ASSERT_EQ(tabs->count(), c.offers ? 4 : 3);
        auto* view = dialog.findChild<QTextBrowser*>(QStringLiteral("txtMultipliers"));
        auto* lines = dialog.findChild<QComboBox*>(QStringLiteral("cboMultiplierLines"));
        ASSERT_EQ(view != nullptr, c.offers);
        ASSERT_EQ(lines != nullptr, c.offers);
        // Building the dialog queues no work, even for games with a Multipliers page.
        EXPECT_EQ(work.Waiting(), 0u) << "nothing is worked out unasked";
        if (!c.offers)
            continue;
        EXPECT_EQ(tabs->tabText(3), QStringLiteral("Multipliers"));
        EXPECT_FALSE(view->accessibleName().isEmpty());
        EXPECT_EQ(lines->accessibleName(), QStringLiteral("Lines"));
        QStringList counts;
        for (int i = 0; i < lines->count(); ++i)
            counts << lines->itemText(i);
        EXPECT_EQ(counts, QStringList({u"3"_qs, u"5"_qs, u"10"_qs}));
        EXPECT_EQ(lines->currentText(), QStringLiteral("10")) << "one hand played: the most lines";

        // Opening the page queues one job and shows the waiting text. The work is never stepped
        // here, so that text stays.
        tabs->setCurrentIndex(3);
        EXPECT_EQ(view->toPlainText(), QStringLiteral("Working out the multipliers\u2026"));
        EXPECT_EQ(work.Waiting(), 1u);
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled()) << "the page is no card";
        // Choosing 3 lines, leaving the page and coming back queues a second job, for the new line
        // count. The first job for 10 lines is not queued again.
        lines->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(3);
        EXPECT_EQ(work.Waiting(), 2u) << "each line count once";
    }
}

TEST(StrategyTableDialog, TheMultipliersPageOpensAtTheLinesBeingPlayed)
{
    TestGame t;
    ASSERT_TRUE(UseGame(t.game, QStringLiteral("bp85")));
    t.game.trainer.tables = std::make_shared<ReadyTables>();
    SteppedWork work;
    t.game.trainer.background = &work;
    // Five hands per round is set before the dialog is built, so the combo opens at 5 rather than
    // at 10, the choice for one hand.
    t.game.state.round.iHandsPerRound = 5;
    frmStrategyTable dialog(t.game.host, t.game.state.round, t.game.table, t.game.menus, t.game.trainer);
    auto* lines = dialog.findChild<QComboBox*>(QStringLiteral("cboMultiplierLines"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->currentText(), QStringLiteral("5"));
}

}  // namespace
}  // namespace qn::test
