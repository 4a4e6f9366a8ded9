#include "tests/support/document_test.h"

#include <QDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tavelin {
namespace {

using LoadColourTableTest = DocumentTest;

TEST_F(LoadColourTableTest, CrLfAndLfFilesGiveTheSameEntries)
{
    const QStringList expected = {"#FF0000", "red", "", "#00FF00", "green"};
    for (const QByteArray bytes : {"#FF0000\r\nred\r\n\r\n#00FF00\r\ngreen\r\n", "#FF0000\nred\n\n#00FF00\ngreen"}) {
        RecordingView freshView;
        ColourDocument fresh(freshView, path);
        WriteTable(bytes);
        fresh.LoadColourTable(false);
        EXPECT_EQ(freshView.tableRows, expected) << bytes.toStdString();
        EXPECT_EQ(fresh.colourTable().LookUpColourName(u"green"), "#00FF00");
    }
}

TEST_F(LoadColourTableTest, EmptyFileAppendsNothing)
{
    WriteTable("");
    doc.LoadColourTable(true);
    EXPECT_EQ(doc.colourTable().size(), 0);
    EXPECT_TRUE(view.tableRows.isEmpty());
}

TEST_F(LoadColourTableTest, TrimmedLoadDropsTheBlanksAndUntrimmedKeepsThem)
{
    WriteTable("  #FF8000 \r\n  orange  \r\n#000080\r\n\tnavy\t\r\n");
    doc.LoadColourTable(true);
    doc.LoadColourTable(false);
    const QStringList expected = {"#FF8000",    "orange",     "#000080", "\tnavy\t",
                                  "  #FF8000 ", "  orange  ", "#000080", "\tnavy\t"};
    EXPECT_EQ(TableEntries(), expected);
    EXPECT_EQ(view.tableRows, expected);
    EXPECT_EQ(doc.colourTable().ValueLineOf(5), "  #FF8000 ");
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"orange"), "#FF8000");
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"navy"), std::nullopt);
}

TEST_F(LoadColourTableTest, EveryLoadAppendsAWholeCopyAndLookUpsStayTheSame)
{
    const QStringList file = {"#FF0000", "red", "#00FF00", "green", "#0000FF", "blue"};
    WriteTable(file.join("\r\n").toUtf8());
    for (int load = 1; load <= 3; ++load) {
        doc.LoadColourTable(true);
        EXPECT_EQ(doc.colourTable().LookUpColourName(u"red"), "#FF0000") << load;
        EXPECT_EQ(doc.colourTable().LookUpColourName(u"blue"), "#0000FF") << load;
        EXPECT_EQ(doc.colourTable().LookUpColourName(u"Blue"), "#0000FF") << load;
    }
    EXPECT_EQ(TableEntries(), file + file + file);
    EXPECT_EQ(view.tableRows, TableEntries());
}

TEST_F(LoadColourTableTest, EachLoadReadsTheFileAsItIsThen)
{
    WriteTable("#FF0000\nrose\n");
    doc.LoadColourTable(true);
    WriteTable("#FF00FF\nrose\n");
    doc.LoadColourTable(true);
    EXPECT_EQ(TableEntries(), (QStringList{"#FF0000", "rose", "#FF00FF", "rose"}));
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"rose"), "#FF00FF");
}

TEST_F(LoadColourTableTest, OddLineCountShiftsThePairsOfTheNextCopy)
{
    WriteTable("#FF0000\nred\n#00FF00");
    doc.LoadColourTable(true);
    doc.LoadColourTable(true);
    const char* const valueLines[] = {"#FF0000", "#FF0000", "#00FF00", "#00FF00", "red", "red"};
    for (qsizetype index = 0; index < 6; ++index)
        EXPECT_EQ(doc.colourTable().ValueLineOf(index), valueLines[index]) << index;
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"red"), "#FF0000");
}

TEST_F(LoadColourTableTest, ShiftJisFileIsDecoded)
{
    WriteTable("#FF0000\r\n\x90\xd4\r\n");
    doc.LoadColourTable(true);
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"赤"), "#FF0000");
}

TEST_F(LoadColourTableTest, StopsAppendingAtTheCap)
{
    QByteArray file;
    for (int i = 0; i < 500; ++i)
        file += QStringLiteral("#%1\nc%2\n").arg(i, 6, 16, QChar(u'0')).arg(i).toUtf8();
    WriteTable(file);
    for (int load = 0; load < 34; ++load)
        doc.LoadColourTable(true);
    ASSERT_EQ(doc.colourTable().size(), ColourTable::MaxEntries);
    EXPECT_EQ(view.tableRows, TableEntries());
    EXPECT_EQ(doc.colourTable().at(32766), "#00017f");
    EXPECT_EQ(doc.colourTable().LookUpColourName(u"c499"), "#0001f3");
}

TEST_F(LoadColourTableTest, MissingOrUnreadableFileAppendsNothing)
{
    doc.LoadColourTable(true);
    EXPECT_EQ(doc.colourTable().size(), 0);

    ASSERT_TRUE(QDir(dir.path()).mkdir("color.txt"));
    doc.LoadColourTable(true);
    EXPECT_EQ(doc.colourTable().size(), 0);
    EXPECT_TRUE(view.tableRows.isEmpty());
}

TEST_F(LoadColourTableTest, FileWithoutReadPermissionAppendsNothing)
{
    WriteTable("#FF0000\nred\n");
    QFile::setPermissions(path, QFile::Permissions());
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const bool emptyAfterLoad = RunUnprivileged([&] {
        doc.LoadColourTable(true);
        if (doc.colourTable().size() != 0 || !view.tableRows.isEmpty())
            _exit(1);
    });
    EXPECT_TRUE(emptyAfterLoad);
}

}  // namespace
}  // namespace tavelin
