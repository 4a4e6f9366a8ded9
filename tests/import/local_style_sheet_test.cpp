#include "import/local_style_sheet.h"

#include "tests/support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tavelin {
namespace {

TEST(LoadLocalStyleSheet, OnlyRegularLocalFilesWithinTheLimit)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath("site.css");
    WriteFile(sheet, "body{color:red}");
    ASSERT_TRUE(QFile::link(sheet, dir.filePath("linked.css")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.css"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.css")).constData(), 0600), 0);
    QFile large(dir.filePath("large.css"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(MaxStyleSheetBytes + 1));

    const QUrl folder = QUrl::fromLocalFile(dir.path() + u'/');
    EXPECT_EQ(LoadLocalStyleSheet(folder.resolved(QUrl("site.css"))), QByteArray("body{color:red}"));
    EXPECT_EQ(LoadLocalStyleSheet(folder.resolved(QUrl("linked.css"))), QByteArray("body{color:red}"));
    for (const QUrl& refused : {folder.resolved(QUrl("missing.css")), folder.resolved(QUrl("folder.css")),
                                folder.resolved(QUrl("pipe.css")), folder.resolved(QUrl("large.css")),
                                QUrl("https://example.org/site.css"), QUrl("file://example.org/site.css")})
        EXPECT_EQ(LoadLocalStyleSheet(refused), std::nullopt) << refused.toString().toStdString();
}

}  // namespace
}  // namespace tavelin
