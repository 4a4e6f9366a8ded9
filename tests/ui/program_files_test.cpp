#include "ui/program_files.h"

#include "tests/support/temp_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

constexpr auto Everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther
    | QFile::ExeOther;
constexpr auto ReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;

// Where a user without root's rights finds and keeps the settings, depending
// on what of the program's directory that user may write.
TEST(ProgramFilesTest, SettingsLocation)
{
    enum class Beside { None, ReadOnly, Writable };
    const struct {
        const char* name;
        bool directoryWritable;
        Beside beside;
        const char* loadedFirst;  // 0;0 as read from SettingsToLoad at the first start
        bool savedBeside;         // else in the user's own file
    } cases[] = {
        {"writable directory", true, Beside::None, "0", true},
        {"read-only directory, no file", false, Beside::None, "0", false},
        {"read-only directory, read-only file", false, Beside::ReadOnly, "42", false},
        {"read-only directory, writable file", false, Beside::Writable, "42", true},
    };
    for (const auto& c : cases) {
        QTemporaryDir scratch;
        QFile::setPermissions(scratch.path(), Everyone);
        const QDir root(scratch.path());
        root.mkdir("program");
        root.mkdir("config");
        QFile::setPermissions(root.filePath("config"), Everyone);
        const ProgramFiles files{root.filePath("program"), QStringLiteral("tavelin")};
        const QString besideFile = root.filePath("program/tavelin.ini");
        const QString ownFile = root.filePath("config/tavelin/tavelin.ini");
        const QString seen = root.filePath("seen");
        const QByteArray startingValues = "[Tavelin]\n; starting values\n0;0=42\n";
        if (c.beside != Beside::None) {
            WriteFile(besideFile, startingValues);
            QFile::setPermissions(besideFile, c.beside == Beside::Writable ? Everyone : ReadOnly);
        }
        QFile::setPermissions(files.directory, c.directoryWritable ? Everyone : ReadOnly);
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());

        // First start, a save, and the next start's reading.
        const bool ran = RunUnprivileged([&] {
            const QString first = files.SettingsToLoad().ReadSetting("Tavelin", "0;0", "0");
            files.SettingsToSave().WriteSetting("Tavelin", "0;0", "7");
            const QString next = files.SettingsToLoad().ReadSetting("Tavelin", "0;0", "0");
            WriteFile(seen, (first + u' ' + next).toUtf8());
        });
        qunsetenv("XDG_CONFIG_HOME");
        QFile::setPermissions(files.directory, Everyone);

        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(ReadFile(seen), QByteArray(c.loadedFirst) + " 7") << c.name;
        if (c.savedBeside) {
            EXPECT_TRUE(ReadFile(besideFile).endsWith("0;0=7\n")) << c.name;
            EXPECT_FALSE(QFileInfo::exists(ownFile)) << c.name;
        } else {
            EXPECT_EQ(ReadFile(besideFile), c.beside == Beside::None ? "" : startingValues) << c.name;
            EXPECT_EQ(ReadFile(ownFile), "[Tavelin]\n0;0=7\n") << c.name;
        }
    }
}

}  // namespace
}  // namespace tavelin
