// A message that sets names and meanings apart with tabs shows them in two lined-up columns, every
// word kept; other messages stay as they are.

#include "app/HandsDefined.h"
#include "qt/MessageText.h"
#include "rules/GameVariants.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

QString Cell(QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::Nbsp, QLatin1Char(' '));  // unbroken lines keep their spaces so
}

TEST(MessageText, TabbedLinesLineUpInTwoColumns)
{
    const QString text = HandsDefinedText(GameTypeWithId(u"jp"));
    const std::optional<QString> html = TabbedTextAsTable(text);
    ASSERT_TRUE(html);
    QTextDocument document;
    document.setHtml(*html);
    QTextTable* table = QTextCursor(&document).currentTable();
    if (!table)
        table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns(), 2);
    struct Row {
        int row;
        const char* name;
        const char* meaning;
    };
    // One tab or two before the meaning, and a meaning's second line, all in the same column.
    for (const Row& r : {Row{0, "Royal Flush", "Ten through Ace of the same suit."},
                         Row{1, "Five of a Kind", "Five cards with the same face value."},
                         Row{2, "", "(The fifth card is the Joker.)"},
                         Row{7, "Flush", "Five cards of the same suit not in sequence."}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Cell(*table, r.row, 0), QString::fromUtf8(r.name));
        EXPECT_EQ(Cell(*table, r.row, 1), QString::fromUtf8(r.meaning));
    }
    // The note below the hands reads across the box.
    const QString shown = document.toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Quintaro will pay on the hand with the highest winnings.")));
    EXPECT_EQ(table->cellAt(table->rows() - 1, 0).columnSpan(), 2);
}

TEST(MessageText, TextWithoutTabsStaysAsItIs)
{
    EXPECT_FALSE(TabbedTextAsTable(QStringLiteral("The Readme.txt file could not be found.")));
    EXPECT_FALSE(TabbedTextAsTable(QString()));
}

}  // namespace
}  // namespace qn::test
