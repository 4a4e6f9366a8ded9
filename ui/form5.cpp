// Start-up, shut-down and the editing loop of the main window.
#include "ui/form5.h"

#include "core/colour_settings.h"
#include "core/contrast.h"
#include "ui/japanese_font.h"
#include "ui/page_sample_window.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace tavelin {

namespace {

constexpr int ClientWidth = 5220;
constexpr int ClientHeight = 3255;

QColor ToQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

Form5::Form5(ProgramFiles files, PlatformSeams seams)
    : files_(std::move(files)), seams_(std::move(seams)), document_(*this, files_.ColourTablePath())
{
    setWindowTitle(QStringLiteral("Tavelin"));
    setWindowIcon(QIcon(QStringLiteral(":/tavelin.xpm")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(JapaneseFont(9));

    CreateControls();
    CreateMenus();
    SetFocusOrder();
    NameControls();
    setFixedSize(Pixels(ClientWidth), menuBar()->sizeHint().height() + Pixels(ClientHeight));

    // Ticks arrive through the event loop only, so none runs before the window is shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &Form5::Timer1_Timer);
    Timer1->start();

    Form_Load();
    DescribeContrast();
    Uketugu->setFocus();
    CentreOnScreen();

    // A session that ends takes the program with it, maybe without closing
    // the window: save when the session manager asks, and once more when the
    // program really ends, so that a cancelled logout loses nothing.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form5::CommitSessionData);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &Form5::Form_Unload);
}

Form5::~Form5() = default;

void Form5::Form_Load()
{
    dialogFilter_ = QStringLiteral("HTML文書 (*.html *.htm);;全て (*)");
    HEXprop->hide();
    HEXok->hide();
    Option1[0]->setChecked(true);
    const ProfileFile settings = files_.SettingsToLoad();
    document_.LoadColours(settings);
    // Before the first tag, so that it is built in the form kept.
    ApplyViewSettings(LoadViewSettings(settings));
    document_.SetScrollBarsFrom(document_.currentCategory);
    document_.UpdatePreview();
    document_.BuildBodyTag();
}

void Form5::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    SaveSettings();
}

void Form5::CommitSessionData()
{
    SaveSettings();
}

// The colours first, then the view, each in its own section.
void Form5::SaveSettings()
{
    const ProfileFile settings = files_.SettingsToSave();
    SaveColours(document_.pageColours, settings);
    SaveViewSettings({document_.tagForm(), pagemihon->isChecked()}, settings);
}

void Form5::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // Hidden, not closed: the sample was open at the end, and opens again
    // at the next start.
    if (pageSample_)
        pageSample_->hide();
    event->accept();
}

// The sample kept open opens with the window, beside it, once the window
// has its place.
void Form5::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (pagemihon->isChecked() && !(pageSample_ && pageSample_->isVisible()))
        OpenPageSample();
}

void Form5::CentreOnScreen()
{
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where)
        move(where->availableGeometry().center() - rect().center());
}

void Form5::closeall_Click()
{
    close();
}

void Form5::helpopne_Click()
{
    // Whether a handler could be started is of no further interest: there is
    // nothing to report and the window carries on either way.
    seams_.openWithDesktop(QUrl::fromLocalFile(files_.ReadmePath()));
}

void Form5::Timer1_Timer()
{
    if (iromihon->isChecked())
        document_.TableStage(SelectedTableRow(), scrollok->isChecked());
    else
        document_.SliderStage({HS[0]->value(), HS[1]->value(), HS[2]->value()});
    DescribeContrast();
    ShowPageSample();
    SettleStepUnlessHeld();
}

void Form5::DescribeContrast()
{
    // Most ticks change no colour: comparing fifteen numbers is all they cost.
    if (contrastDescribedFor_ == document_.pageColours)
        return;
    contrastDescribedFor_ = document_.pageColours;
    const QString description = ContrastDescription(document_.pageColours);
    Label1[0]->setToolTip(description);
    Label1[0]->setAccessibleDescription(description);
    DescribeCategoryContrast();
}

void Form5::Option1_Click(int index)
{
    document_.ChooseCategory(index, Uketugu->isChecked());
    NameScrollBars();
}

void Form5::HS_Change(int)
{
    // Positions reach the colours at the next tick of the poll, not here.
}

void Form5::Command2_Click()
{
    QGuiApplication::clipboard()->setText(Text1->toPlainText());
}

void Form5::Command3_Click()
{
    tagHidden = !tagHidden;
    Text1->setVisible(!tagHidden);
}

void Form5::SetScrollPosition(int channel, int position)
{
    HS[channel]->setValue(position);
}

void Form5::SetPreviewBackColour(Rgb colour)
{
    const QColor wanted = ToQColor(colour);
    if (wanted == previewBack_)
        return;
    QPalette palette = Label1[0]->palette();
    palette.setColor(QPalette::Window, wanted);
    Label1[0]->setPalette(palette);
    previewBack_ = wanted;
}

void Form5::SetSampleTextColour(Rgb colour)
{
    const QColor wanted = ToQColor(colour);
    if (sampleColour_ == wanted)
        return;
    QPalette palette = Writing->palette();
    palette.setColor(QPalette::WindowText, wanted);
    Writing->setPalette(palette);
    sampleColour_ = wanted;
}

void Form5::SetSampleCaption(const QString& caption)
{
    if (Writing->text() != caption)
        Writing->setText(caption);
}

void Form5::SetTagText(const QString& text)
{
    // Rewriting an unchanged box would reset the user's selection in it a
    // hundred times a second; text typed into it is still replaced.
    if (!tagEdited_ && text == shownTag_)
        return;
    Text1->setPlainText(text);
    shownTag_ = text;
    tagEdited_ = false;
}

}  // namespace tavelin
