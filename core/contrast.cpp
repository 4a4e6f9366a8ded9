#include "core/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavelin {

namespace {

// The screen-light of one 8-bit sRGB component. The threshold 0.04045 and
// WCAG's older 0.03928 fall between the same two 8-bit values, so both give
// the same luminance for every colour this program can show.
double LinearComponent(int component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QStringView LevelText(TextContrastLevel level)
{
    switch (level) {
    case TextContrastLevel::AAA:
        return u"AAA";
    case TextContrastLevel::AA:
        return u"AA";
    case TextContrastLevel::AALargeText:
        return u"AA（大きな文字のみ）";
    case TextContrastLevel::Insufficient:
        break;
    }
    return u"不足";
}

void AppendLine(QString& text, int front, int back, double ratio, QStringView mark)
{
    text += u'\n';
    text += categoryNames[front];
    text += u'／';
    text += categoryNames[back];
    text += u"　";
    text += ContrastRatioText(ratio);
    text += u"　";
    text += mark;
}

}  // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * LinearComponent(colour.red) + 0.7152 * LinearComponent(colour.green)
        + 0.0722 * LinearComponent(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TextContrastLevel TextContrastLevelOf(double ratio)
{
    // Judged on the exact ratio: 4.496 reads "4.50:1" and is still below AA.
    if (ratio >= 7)
        return TextContrastLevel::AAA;
    if (ratio >= 4.5)
        return TextContrastLevel::AA;
    if (ratio >= 3)
        return TextContrastLevel::AALargeText;
    return TextContrastLevel::Insufficient;
}

bool LinkStandsOutFromText(double ratio)
{
    return ratio >= 3;
}

QString ContrastRatioText(double ratio)
{
    return QString::number(ratio, 'f', 2) + QStringLiteral(":1");
}

QString ContrastDescription(const PageColours& colours)
{
    constexpr int Background = 0, Text = 1, Link = 2;
    const Rgb background = ColourOf(colours, Background);
    QString text = QStringLiteral("コントラスト比（WCAG 2）");
    for (int category = Text; category < CategoryCount; ++category) {
        const double ratio = ContrastRatio(ColourOf(colours, category), background);
        AppendLine(text, category, Background, ratio, LevelText(TextContrastLevelOf(ratio)));
    }
    const double linkRatio = ContrastRatio(ColourOf(colours, Link), ColourOf(colours, Text));
    AppendLine(text, Link, Text, linkRatio, LinkStandsOutFromText(linkRatio) ? u"合格（3:1以上）" : u"不足");
    return text;
}

QString TextContrastSummary(Rgb text, Rgb background)
{
    const double ratio = ContrastRatio(text, background);
    return ContrastRatioText(ratio) + u' ' + LevelText(TextContrastLevelOf(ratio)).toString();
}

}  // namespace tavelin
