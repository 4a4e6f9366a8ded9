#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace tavelin {
namespace {

// The test program prepares its application as the real one does.
TEST(ApplicationSetupTest, QtsOwnTextsAreJapanese)
{
    QFileDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "開く");

    QLineEdit edit;
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    ASSERT_FALSE(editMenu->actions().isEmpty());
    EXPECT_EQ(editMenu->actions().first()->text().section(u'\t', 0, 0), "元に戻す(&U)");  // then its shortcut

    // The scroll bars build their context menu only when it is asked for.
    EXPECT_EQ(QScrollBar::tr("Scroll here"), "ここにスクロール");
}

}  // namespace
}  // namespace tavelin
