#include "settings/profile_file.h"

#include "tests/support/temp_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    ProfileFile profile() const { return ProfileFile(dir.path(), QStringLiteral("Tavelin")); }
    QString Read(const char* section, const char* key) const
    {
        return profile().ReadSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("dflt"));
    }

    QTemporaryDir dir;
};

TEST_F(ProfileFileTest, DefaultWhenFileSectionOrKeyIsMissing)
{
    EXPECT_EQ(Read("Tavelin", "0;0"), "dflt");
    WriteFile(path("tavelin.ini"), "[Other]\n0;0=5\n[Tavelin]\n1;0=7\n");
    EXPECT_EQ(Read("Tavelin", "0;0"), "dflt");
    EXPECT_EQ(Read("Missing", "1;0"), "dflt");
    EXPECT_EQ(Read("Tavelin", "1;0"), "7");
}

TEST_F(ProfileFileTest, ReadsCommentsBlanksAndLetterCaseAsTheProfileFunctionsDo)
{
    WriteFile(path("tavelin.ini"), "; 0;0=1\n[TAVELIN]\n;0;0=2\n  Key = value with blanks  \r\n0;0=3\n0;0=4\n");
    EXPECT_EQ(Read("tavelin", "0;0"), "3");  // comment skipped, first entry wins
    EXPECT_EQ(Read("Tavelin", "KEY"), "value with blanks");
}

TEST_F(ProfileFileTest, WriteCreatesFileSectionAndEntriesInOrder)
{
    ProfileFile(dir.path(), QStringLiteral("TaveLin")).WriteSetting("Tavelin", "0;0", "255");
    profile().WriteSetting("Tavelin", "0;1", "64");
    profile().WriteSetting("Tavelin", "0;0", "12");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tavelin.ini"});
    EXPECT_EQ(ReadFile(path("tavelin.ini")), "[Tavelin]\n0;0=12\n0;1=64\n");
}

TEST_F(ProfileFileTest, WriteLeavesEverythingElseByteForByte)
{
    const QByteArray before = "; my colours\r\n[First]\r\nx=1\r\n\r\n[tavelin]\r\n; keep me\r\n0;0 = 5\r\nother=yes\r\n"
                              "\r\n[Last]\r\ny=2";
    WriteFile(path("tavelin.ini"), before);
    profile().WriteSetting("Tavelin", "0;0", "200");
    profile().WriteSetting("Tavelin", "4;2", "9");
    profile().WriteSetting("Last", "z", "3");
    profile().WriteSetting("New", "k", "v");
    EXPECT_EQ(ReadFile(path("tavelin.ini")),
              "; my colours\r\n[First]\r\nx=1\r\n\r\n[tavelin]\r\n; keep me\r\n0;0=200\r\nother=yes\r\n"
              "4;2=9\r\n\r\n[Last]\r\ny=2\r\nz=3\r\n[New]\r\nk=v\r\n");
}

TEST_F(ProfileFileTest, LongValuesComeBackCutTo127Bytes)
{
    const QByteArray digits(200, '7');
    WriteFile(path("tavelin.ini"), "[Tavelin]\nlong=" + digits + "\nutf=" + QByteArray(126, 'a') + "\xc3\xa9" + "\n");
    EXPECT_EQ(Read("Tavelin", "long"), QString(127, u'7'));
    EXPECT_EQ(Read("Tavelin", "utf"), QString(126, u'a'));  // no half character
}

TEST_F(ProfileFileTest, FileNamedInOtherLetterCaseIsReadAndUpdated)
{
    WriteFile(path("TaVeLiN.INI"), "[Tavelin]\n0;0=42\n");
    EXPECT_EQ(Read("Tavelin", "0;0"), "42");
    profile().WriteSetting("Tavelin", "0;0", "43");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TaVeLiN.INI"});
    EXPECT_EQ(ReadFile(path("TaVeLiN.INI")), "[Tavelin]\n0;0=43\n");
}

TEST_F(ProfileFileTest, FileInClosedDirectoryIsRewrittenInPlaceOrLeftAlone)
{
    // Directory permissions bind only a user without root's rights, hence the
    // unprivileged child; the directory itself may not be written in either case.
    const struct {
        const char* name;
        QFile::Permissions file;
        QByteArray after;
    } cases[] = {
        {"writable file", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther,
         "[Tavelin]\n0;0=1\n"},
        {"read-only file", QFile::ReadOwner | QFile::ReadOther, "[Tavelin]\n0;0=42\n"},
    };
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    for (const auto& c : cases) {
        const QString programDir = path(c.name);
        ASSERT_TRUE(QDir(dir.path()).mkdir(c.name));
        WriteFile(programDir + "/tavelin.ini", "[Tavelin]\n0;0=42\n");
        QFile::setPermissions(programDir + "/tavelin.ini", c.file);
        QFile::setPermissions(programDir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const bool ran = RunUnprivileged(
            [&] { ProfileFile(programDir, QStringLiteral("tavelin")).WriteSetting("Tavelin", "0;0", "1"); });
        QFile::setPermissions(programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(ReadFile(programDir + "/tavelin.ini"), c.after) << c.name;
        EXPECT_EQ(QDir(programDir).entryList(QDir::Files), QStringList{"tavelin.ini"}) << c.name;
    }
}

}  // namespace
}  // namespace tavelin
