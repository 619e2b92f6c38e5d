// The keyboard-shortcuts dialog shows its four columns side by side, one entry a line, at the
// documented places (taller for Hint, the help key and the table-size keys), every line whole,
// with an OK button that closes it.

#include "qt/frmKeyShortcuts.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

struct ColumnCase {
    const char* name;
    QRect pixels;  // twips / 15
    QStringList lines;
};

TEST(KeyShortcutsDialog, ShowsTheFourColumnsAndOk)
{
    const ColumnCase columns[] = {
        {"Col1", QRect(8, 16, 121, 177),
         {"New Game", "Open Game", "Save Game", "Game Stats", "Add Default", "Add from Bank", "Keyboard shortcuts",
          "Hold cards", "Hint", "Help", "Table at 100 %"}},
        {"Col2", QRect(136, 16, 73, 177),
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+G", "Ctrl+A", "Ctrl+B", "Ctrl+K", "1,2,3,4,5", "Ctrl+H", "F1", "Ctrl+0"}},
        {"Col3", QRect(216, 16, 105, 177),
         {"Cash out", "Bet 1", "Play Max", "Deal/Draw", "Cash In", "Double Up Yes", "Double Up No",
          "Double Up Pick", "Hint", "Larger table", "Smaller table"}},
        {"Col4", QRect(328, 16, 105, 177),
         {"C,c", "B,b", "P,p or M,m", "D,d", "$", "Y,y", "N,n", "2,3,4,5", "H,h", "Ctrl++, Ctrl+=", "Ctrl+-"}},
    };
    frmKeyShortcuts dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(dialog.size(), QSize(444, 235));
    for (const ColumnCase& c : columns) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text().split(QLatin1Char('\n')), c.lines) << c.name;
        EXPECT_EQ(label->geometry(), c.pixels) << c.name;
        // Nothing cut off: the text's lines fit the label, and the label the dialog.
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, label->text());
        EXPECT_LE(text.width(), c.pixels.width()) << c.name;
        EXPECT_LE(text.height(), c.pixels.height()) << c.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(c.pixels)) << c.name;
    }

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(180, 200, 84, 23));
    dialog.show();
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qn::test
