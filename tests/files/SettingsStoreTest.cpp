// The INI settings store keeps text per section and key, finds names in any letter case, survives
// a new store object (a new run), and reports a store that cannot be written.

#include "ports/SettingsStore.h"
#include "rules/TextNumbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Each store object works on one INI file in the folder it is given, so a second object over the
// same folder stands in for a later run of the program.
TEST(IniSettingsStore, NamesMatchInAnyCaseAndValuesPersist)
{
    QTemporaryDir dir;
    {
        // The braces end this store before the next one opens, so the second store can only see
        // what reached the file.
        IniSettingsStore store(dir.path());
        EXPECT_FALSE(store.Read(QStringLiteral("Options"), QStringLiteral("JokerPoker")));
        EXPECT_TRUE(store.Write(QStringLiteral("Options"), QStringLiteral("JokerPoker"), QStringLiteral("True")));
        // Same section and key in other letter case: this write replaces "True" instead of adding
        // a second entry, which the count at the end checks.
        EXPECT_TRUE(store.Write(QStringLiteral("options"), QStringLiteral("Jokerpoker"), QStringLiteral("False")));
        // A value holding a comma and a space must come back as one piece of text, not split at
        // the comma.
        EXPECT_TRUE(store.Write(QStringLiteral("RecentFiles"), QStringLiteral("File 1"),
                                QStringLiteral("/home/a, b/game.qn2")));
    }
    IniSettingsStore again(dir.path());
    EXPECT_EQ(again.Read(QStringLiteral("OPTIONS"), QStringLiteral("jokerpoker")), QStringLiteral("False"));
    EXPECT_EQ(again.Read(QStringLiteral("RecentFiles"), QStringLiteral("file 1")),
              QStringLiteral("/home/a, b/game.qn2"));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Quintaro.ini"))));

    // One key, written once in each spelling, is still one key.
    QFile file(again.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count(QStringLiteral("jokerpoker="), Qt::CaseInsensitive), 1);
}

TEST(IniSettingsStore, ReportsAStoreThatCannotBeWritten)
{
    // Root is not stopped by the folder's missing write bit, so the refusal could not be seen
    // there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes through any permission";
    QTemporaryDir dir;
    // Read and search only: the store cannot create its INI file in this folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    IniSettingsStore store(dir.path());
    EXPECT_FALSE(store.Write(QStringLiteral("Bank"), QStringLiteral("Credits"), QStringLiteral("5")));
    // Write permission comes back before the temporary folder is removed at the end of scope.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(IniSettingsStore, ReportsAStoreInAPlaceThatIsNoFolder)
{
    QTemporaryDir dir;
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path handed over as the folder is an ordinary file, so no INI file can be made under it
    // and Write must report false.
    IniSettingsStore store(blocker);
    EXPECT_FALSE(store.Write(QStringLiteral("Bank"), QStringLiteral("Credits"), QStringLiteral("5")));
}

TEST(StoredBool, WordsInAnyCaseOrNumbers)
{
    EXPECT_EQ(ParseStoredBool(QStringLiteral("true")), true);
    EXPECT_EQ(ParseStoredBool(QStringLiteral("FALSE")), false);
    EXPECT_EQ(ParseStoredBool(QStringLiteral("0")), false);
    // 0 reads as false and -1 reads as true, so numbers are read as well as words.
    EXPECT_EQ(ParseStoredBool(QStringLiteral("-1")), true);
    // A word other than true or false is not taken as true.
    EXPECT_FALSE(ParseStoredBool(QStringLiteral("yes")));
    // True is written as "True", the spelling the first test stores.
    EXPECT_EQ(BooleanText(true), QStringLiteral("True"));
}

}  // namespace
}  // namespace qn::test
