// CSS colour values as a style attribute gives them to the colour reader.
// Every pixel it draws has channels within 0 to 255; a colour written
// exactly reads back as the same colour, and written as the browser writes
// it, as a colour written and drawn the same; a value that is a colour
// without the hashless hex quirk is the same colour with it.
#include "import/css/colour_serialisation.h"
#include "import/css/computed_colour.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/import/css/declared_colour.h"

#include <string>

namespace {

using namespace tavelin;
using namespace tavelin::css;

bool InRange(int channel)
{
    return channel >= 0 && channel <= 255;
}

void CheckPixels(const Colour& colour)
{
    const Rgba8 pixel = DrawnPixel(colour);
    FuzzRequire(InRange(pixel.red) && InRange(pixel.green) && InRange(pixel.blue) && InRange(pixel.alpha),
                "every drawn channel is within 0 to 255", QString::fromStdString(ColourText(colour)));
    for (const Rgb base : {Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{58, 123, 196}}) {
        const Rgb over = CompositeOver(colour, base);
        FuzzRequire(InRange(over.red) && InRange(over.green) && InRange(over.blue),
                    "every composited channel is within 0 to 255", QString::fromStdString(ColourText(colour)));
    }
}

void CheckRoundTrip(const Colour& colour, const ColourContext& context)
{
    const std::string exact = ColourText(colour, ColourTextPrecision::Exact);
    const std::optional<ColourValue> exactValue = ParseDeclaredColour(exact);
    FuzzRequire(exactValue && exactValue->Resolve(context) == colour, "an exactly written colour reads back the same",
                QString::fromStdString(exact));

    const std::string browser = ColourText(colour);
    const std::optional<ColourValue> browserValue = ParseDeclaredColour(browser);
    const std::optional<Colour> again = browserValue ? browserValue->Resolve(context) : std::nullopt;
    FuzzRequire(again && DrawnPixel(*again) == DrawnPixel(colour),
                "a colour written as the browser writes it draws the same", QString::fromStdString(browser));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string value(reinterpret_cast<const char*>(data), size);
    const std::optional<ColourValue> parsed = ParseDeclaredColour(value);
    const std::optional<ColourValue> quirky = ParseDeclaredColour(value, {.hashlessHexQuirk = true});
    FuzzRequire(!parsed || quirky, "the hashless hex quirk takes nothing away");
    if (!quirky)
        return 0;

    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        ColourContext context;
        context.scheme = scheme;
        context.currentColour = MakeColour(ColourSpace::Lab, {50, 40, -20}, 0.5f);
        if (parsed) {
            const std::optional<Colour> colour = parsed->Resolve(context);
            const std::optional<Colour> withQuirk = quirky->Resolve(context);
            FuzzRequire(colour && withQuirk && *colour == *withQuirk,
                        "a colour without the quirk is the same colour with it");
            CheckPixels(*colour);
            CheckRoundTrip(*colour, context);
        } else if (const std::optional<Colour> colour = quirky->Resolve(context)) {
            CheckPixels(*colour);
        }
    }
    return 0;
}
