#include "core/colour_document.h"

#include "core/body_tag.h"
#include "core/colour_css.h"
#include "core/colour_settings.h"
#include "core/colour_text.h"
#include "core/rounding.h"
#include "core/text_lines.h"
#include "core/text_trim.h"
#include "core/user_text_file.h"

namespace tavelin {

namespace {

// The sample word's caption for each category; the background has none.
constexpr std::array<QStringView, CategoryCount> sampleCaptions = {u"", u"テキスト", u"リンク前", u"リンク中",
                                                                   u"リンク後"};

}  // namespace

ColourDocument::ColourDocument(ColourView& view, QString colourTablePath)
    : view_(view), colourTablePath_(std::move(colourTablePath))
{
}

void ColourDocument::SetScrollBarsFrom(int category)
{
    for (int channel = 0; channel < ChannelCount; ++channel)
        view_.SetScrollPosition(channel, RoundHalfEven(pageColours[category][channel]));
}

void ColourDocument::ChooseCategory(int category, bool carryOver)
{
    currentCategory = category;
    if (!carryOver)
        ShowCategory(category);
}

void ColourDocument::SliderStage(const Channels& positions)
{
    for (int channel = 0; channel < ChannelCount; ++channel)
        pageColours[currentCategory][channel] = positions[channel];
    UpdatePreview();
    BuildBodyTag();
}

void ColourDocument::TableStage(std::optional<qsizetype> selectedRow, bool scrollBarsFollow)
{
    if (!selectedRow)
        return;
    ApplyColourText(colourTable_.ValueLineOf(*selectedRow), currentCategory, ColourTextSource::ColourTable);
    if (scrollBarsFollow)
        SetScrollBarsFrom(currentCategory);
    UpdatePreview();
    BuildBodyTag();
}

void ColourDocument::LoadColours(const ProfileFile& settings)
{
    tavelin::LoadColours(pageColours, settings);
    history_.Reset(pageColours);
}

void ColourDocument::ShowCategory(int category)
{
    SetScrollBarsFrom(category);
    if (category != 0)
        view_.SetSampleCaption(sampleCaptions[category].toString());
    UpdatePreview();
}

void ColourDocument::UpdatePreview()
{
    const Rgb colour = ColourOf(pageColours, currentCategory);
    if (currentCategory == 0)
        view_.SetPreviewBackColour(colour);
    else
        view_.SetSampleTextColour(colour);
}

void ColourDocument::BuildBodyTag()
{
    WriteTag(pageColours);
}

void ColourDocument::SetTagForm(TagForm form)
{
    tagForm_ = form;
    if (tagColours_)
        WriteTag(*tagColours_);
}

void ColourDocument::WriteTag(const PageColours& colours)
{
    if (tagForm_ == TagForm::Css)
        WriteColourCss(tag_, colours);
    else
        WriteBodyTag(tag_, colours);
    tagColours_ = colours;
    view_.SetTagText(tag_);
}

void ColourDocument::SettleStep()
{
    history_.Settle(pageColours);
}

bool ColourDocument::Undo()
{
    SettleStep();
    const std::optional<PageColours> colours = history_.Undo();
    if (colours)
        RestoreColours(*colours);
    return colours.has_value();
}

bool ColourDocument::Redo()
{
    SettleStep();
    const std::optional<PageColours> colours = history_.Redo();
    if (colours)
        RestoreColours(*colours);
    return colours.has_value();
}

void ColourDocument::RestoreColours(const PageColours& colours)
{
    pageColours = colours;
    SetScrollBarsFrom(currentCategory);
    UpdatePreview();
    BuildBodyTag();
}

void ColourDocument::LoadColourTable(bool trimLines)
{
    const std::optional<QString> text = ReadUserTextFile(colourTablePath_);
    if (!text)
        return;
    QStringList lines = SplitLines(*text);
    if (trimLines) {
        for (QString& line : lines)
            line = TrimSpaces(line).toString();
    }
    const qsizetype appended = colourTable_.Append(lines);
    if (appended > 0)
        view_.AppendTableRows(lines.first(appended));
}

void ColourDocument::ApplyColourText(QStringView text, int category, ColourTextSource source)
{
    std::optional<Channels> channels;
    switch (source) {
    case ColourTextSource::HexEntry:
        channels = ReadColourText(WithAsciiForms(text), colourTable_);
        break;
    case ColourTextSource::ColourTable:
        channels = ReadColourText(text, colourTable_);
        break;
    case ColourTextSource::Page:
        channels = ReadPageColour(text, colourTable_);
        break;
    }
    if (!channels)
        return;
    for (int channel = 0; channel < ChannelCount; ++channel)
        pageColours[category][channel] = (*channels)[channel];
}

void ColourDocument::ImportBodyColours(const PageColourTexts& found)
{
    for (int category = 0; category < CategoryCount; ++category) {
        if (found[category])
            ApplyColourText(*found[category], category, ColourTextSource::Page);
    }
    UpdatePreview();
    BuildBodyTag();
}

}  // namespace tavelin
