// The colours loaded from any settings file: every channel is a number
// within 0 to 255, and the text it is saved as reads back as the same value.
#include "core/colour_settings.h"
#include "settings/leading_number.h"
#include "settings/profile_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    static const QTemporaryDir directory;
    static const ProfileFile settings(directory.path(), QStringLiteral("tavelin"));
    {
        QFile file(directory.filePath(QStringLiteral("tavelin.ini")));
        FuzzRequire(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
        file.write(FuzzBytes(data, size));
    }

    PageColours colours{};
    LoadColours(colours, settings);
    for (const auto& category : colours) {
        for (const double channel : category) {
            FuzzRequire(std::isfinite(channel) && channel >= 0.0 && channel <= 255.0,
                        "every channel is within 0 to 255", QString::number(channel, 'g', 17));
            FuzzRequire(LeadingNumber(ChannelText(channel)) == channel, "a channel's text reads back as the same value",
                        ChannelText(channel));
        }
    }
    return 0;
}
