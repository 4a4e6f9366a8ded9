#include "core/view_settings.h"

#include "core/colour_settings.h"
#include "settings/profile_file.h"
#include "tests/support/temp_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

class ViewSettingsTest : public ::testing::Test {
protected:
    ProfileFile profile() const { return ProfileFile(dir.path(), QStringLiteral("tavelin")); }
    QString iniPath() const { return dir.filePath("tavelin.ini"); }

    QTemporaryDir dir;
};

TEST_F(ViewSettingsTest, ValuesAsRead)
{
    const struct {
        const char* file;
        ViewSettings read;
    } cases[] = {
        {"", {}},
        {"[Tavelin]\n0;0=255\n", {}},  // written by an older version
        {"[View]\nTagForm=css\nPageSample=1\n", {TagForm::Css, true}},
        {"[view]\ntagform = css \npagesample=1\n", {TagForm::Css, true}},
        {"[View]\nTagForm=body\nPageSample=0\n", {TagForm::Body, false}},
        {"[View]\nTagForm=CSS3\nPageSample=yes\n", {TagForm::Body, false}},
        {"[View]\nTagForm=\nPageSample=2\n", {TagForm::Body, false}},
    };
    for (const auto& c : cases) {
        WriteFile(iniPath(), c.file);
        EXPECT_EQ(LoadViewSettings(profile()), c.read) << c.file;
    }
}

TEST_F(ViewSettingsTest, WrittenBesideTheColoursLeavingTheRestAsItIs)
{
    WriteFile(iniPath(), "; mine\n[Other]\na=b\n[Tavelin]\n0;0=1\n");
    SaveColours(PageColours{}, profile());
    SaveViewSettings({TagForm::Css, true}, profile());
    EXPECT_EQ(ReadFile(iniPath()),
              "; mine\n[Other]\na=b\n[Tavelin]\n0;0=0\n0;1=0\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n2;0=0\n2;1=0\n2;2=0\n"
              "3;0=0\n3;1=0\n3;2=0\n4;0=0\n4;1=0\n4;2=0\n[View]\nTagForm=css\nPageSample=1\n");
    SaveViewSettings({}, profile());
    EXPECT_EQ(LoadViewSettings(profile()), ViewSettings{});
    EXPECT_TRUE(ReadFile(iniPath()).endsWith("[View]\nTagForm=body\nPageSample=0\n"));
}

}  // namespace
}  // namespace tavelin
