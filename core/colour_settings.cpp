#include "core/colour_settings.h"

#include "settings/leading_number.h"
#include "settings/profile_file.h"

#include <QLocale>

namespace tavelin {

namespace {

const QString Section = QStringLiteral("Tavelin");

QString KeyOf(int category, int channel)
{
    return QString::number(category) + u';' + QString::number(channel);
}

}  // namespace

double ClampChannel(double value)
{
    if (!(value > 0.0))  // also catches NaN and -0
        return 0.0;
    return value < 255.0 ? value : 255.0;
}

QString ChannelText(double value)
{
    // Fixed notation: an exponent ("1e-05") would not read back as a number.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void LoadColours(PageColours& colours, const ProfileFile& settings)
{
    for (int category = 0; category < CategoryCount; ++category) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const QString text = settings.ReadSetting(Section, KeyOf(category, channel), QStringLiteral("0"));
            colours[category][channel] = ClampChannel(LeadingNumber(text));
        }
    }
}

void SaveColours(const PageColours& colours, const ProfileFile& settings)
{
    for (int category = 0; category < CategoryCount; ++category) {
        for (int channel = 0; channel < ChannelCount; ++channel)
            settings.WriteSetting(Section, KeyOf(category, channel), ChannelText(colours[category][channel]));
    }
}

}  // namespace tavelin
