#include "core/user_text_file.h"

#include "tests/support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tavelin {
namespace {

TEST(ReadUserTextFile, DecodesTheWholeFile)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("sjis.html"), "<title>\x90\x46\x82\xcc\x95\x5c</title>\r\n");
    WriteFile(dir.filePath("empty.html"), "");
    EXPECT_EQ(ReadUserTextFile(dir.filePath("sjis.html")), "<title>色の表</title>\r\n");
    EXPECT_EQ(ReadUserTextFile(dir.filePath("empty.html")), "");
}

TEST(ReadUserTextFile, NothingWhenTheFileCannotBeRead)
{
    QTemporaryDir dir;
    EXPECT_EQ(ReadUserTextFile(dir.filePath("missing.html")), std::nullopt);
    EXPECT_EQ(ReadUserTextFile(dir.path()), std::nullopt);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.html"));
    EXPECT_EQ(ReadUserTextFile(dir.filePath("folder.html")), std::nullopt);

    const QString locked = dir.filePath("locked.html");
    WriteFile(locked, "<body bgcolor=#ffffff>");
    QFile::setPermissions(locked, QFile::WriteOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    EXPECT_TRUE(RunUnprivileged([&] {
        if (ReadUserTextFile(locked).has_value())
            _exit(1);
    }));
}

}  // namespace
}  // namespace tavelin
