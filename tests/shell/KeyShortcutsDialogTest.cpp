// The keyboard-shortcuts dialog shows its four columns side by side, one entry a line, at the
// documented places, with an OK button that closes it.

#include "shell/frmKeyShortcuts.h"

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
        {"Col1", QRect(8, 16, 121, 129),
         {"New Game", "Open Game", "Save Game", "Game Stats", "Add Default", "Add from Bank", "Keyboard shortcuts",
          "Hold cards"}},
        {"Col2", QRect(136, 16, 73, 129),
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+G", "Ctrl+A", "Ctrl+B", "Ctrl+K", "1,2,3,4,5"}},
        {"Col3", QRect(216, 16, 105, 129),
         {"Cash out", "Bet 1", "Play Max", "Deal/Draw", "Cash In", "Double Up Yes", "Double Up No",
          "Double Up Pick"}},
        {"Col4", QRect(328, 16, 73, 129), {"C,c", "B,b", "P,p or M,m", "D,d", "$", "Y,y", "N,n", "2,3,4,5"}},
    };
    frmKeyShortcuts dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(dialog.size(), QSize(412, 187));
    for (const ColumnCase& c : columns) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text().split(QLatin1Char('\n')), c.lines) << c.name;
        EXPECT_EQ(label->geometry(), c.pixels) << c.name;
    }

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(160, 152, 84, 23));
    dialog.show();
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qn::test
