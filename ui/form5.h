#pragma once

#include "core/colour_document.h"
#include "core/colour_view.h"
#include "core/view_settings.h"
#include "ui/colour_scroll_bar.h"
#include "ui/platform_seams.h"
#include "ui/program_files.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <initializer_list>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tavelin {

class PageSampleWindow;

// The program's one window. It owns the colour document and shows it through
// the ColourView operations; a 10 ms poll turns the controls' state into
// colours, preview and tag.
class Form5 : public QMainWindow, private ColourView {
    Q_OBJECT

public:
    explicit Form5(ProgramFiles files = ProgramFiles::ForProgram(), PlatformSeams seams = PlatformSeams::Desktop());
    ~Form5() override;

    // Handlers, named after their control and event. Public so that tests can
    // run a tick or a click exactly when they want it.
    void Timer1_Timer();
    void Option1_Click(int index);
    void HS_Change(int index);
    void Command2_Click();
    void Command3_Click();
    void closeall_Click();
    void helpopne_Click();
    void hexshitei_Click();
    void HEXok_Click();
    void iromihon_Click();
    void o_Click();
    void scrollok_Click();
    void filecolor_Click();
    void modosu_Click();
    void yarinaoshi_Click();
    void cssdekaku_Click();
    void pagemihon_Click();
    void Form_DragDrop(const QMimeData& data);

    ColourDocument& document() { return document_; }

    // Saves the colours for a session that is about to end; the window stays
    // open, and closing it later saves again.
    void CommitSessionData();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void SaveSettings();
    void ApplyViewSettings(const ViewSettings& view);
    void ImportColoursFromFile(const QString& path);
    void SettleStepUnlessHeld();
    void UpdateUndoItems();
    void OpenPageSample();
    void ShowPageSample();
    void DescribeTagBox();
    std::optional<qsizetype> SelectedTableRow() const;
    void DescribeContrast();
    void DescribeCategoryContrast();
    void NameScrollBars();
    void HideHexEntry();
    void FocusSelectedOptionIfIn(std::initializer_list<const QWidget*> leaving);

    void CreateControls();
    void CreateMenus();
    void SetFocusOrder();
    void NameControls();
    void CentreOnScreen();

    // ColourView
    void SetScrollPosition(int channel, int position) override;
    void SetPreviewBackColour(Rgb colour) override;
    void SetSampleTextColour(Rgb colour) override;
    void SetSampleCaption(const QString& caption) override;
    void SetTagText(const QString& text) override;
    void AppendTableRows(const QStringList& rows) override;

    ProgramFiles files_;
    PlatformSeams seams_;
    ColourDocument document_;

    // Controls, under the names the handlers use.
    QWidget* client_ = nullptr;
    std::array<QLabel*, 1> Label1{};
    QLabel* Writing = nullptr;
    std::array<QRadioButton*, 5> Option1{};
    QButtonGroup* Option1Group = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    std::array<ColourScrollBar*, 3> HS{};
    std::array<QLabel*, 3> Label4{};
    QCheckBox* Uketugu = nullptr;
    QLineEdit* HEXprop = nullptr;
    QPushButton* HEXok = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* o = nullptr;
    QTimer* Timer1 = nullptr;
    QString dialogFilter_;  // the open dialog's filter list

    // Menus and their items.
    QMenu* option = nullptr;
    QAction* filecolor = nullptr;
    QAction* hexshitei = nullptr;
    QAction* closeall = nullptr;
    QMenu* henshu = nullptr;
    QAction* modosu = nullptr;
    QAction* yarinaoshi = nullptr;
    QAction* cssdekaku = nullptr;
    QMenu* hokehoke = nullptr;
    QAction* iromihon = nullptr;
    QAction* scrollok = nullptr;
    QAction* pagemihon = nullptr;
    QMenu* helpmenu = nullptr;
    QAction* helpopne = nullptr;

    PageSampleWindow* pageSample_ = nullptr;  // made when first opened

    bool tagHidden = false;
    bool unloaded_ = false;

    // What the preview and tag box last showed, so that a tick that changes
    // nothing repaints nothing.
    QColor previewBack_;
    std::optional<QColor> sampleColour_;
    QString shownTag_;
    bool tagEdited_ = true;
    std::optional<PageColours> contrastDescribedFor_;  // the colours the preview's description is of
};

}  // namespace tavelin
