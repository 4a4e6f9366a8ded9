#include "import/css/colour_conversions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tavelin::css {

namespace {

using Vector = std::array<float, 3>;
using Matrix = std::array<std::array<float, 3>, 3>;

Vector Apply(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            product[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    }
    return product;
}

// Inverted in double precision and stored in single, as the graphics library
// inverts its matrices; every matrix here is well conditioned.
Matrix Invert(const Matrix& m)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double cofactor0 = e * i - f * h, cofactor1 = f * g - d * i, cofactor2 = d * h - e * g;
    const double inverseDeterminant = 1.0 / (a * cofactor0 + b * cofactor1 + c * cofactor2);
    return {{{float(cofactor0 * inverseDeterminant), float((c * h - b * i) * inverseDeterminant),
              float((b * f - c * e) * inverseDeterminant)},
             {float(cofactor1 * inverseDeterminant), float((a * i - c * g) * inverseDeterminant),
              float((c * d - a * f) * inverseDeterminant)},
             {float(cofactor2 * inverseDeterminant), float((b * g - a * h) * inverseDeterminant),
              float((a * e - b * d) * inverseDeterminant)}}};
}

constexpr float Fixed(int value)
{
    return float(value) * (1.0f / 65536.0f);
}

// The ICC profiles' primaries, adapted to D50, in 16.16 fixed point where
// the profiles give them so.
constexpr Matrix srgbToXyzD50 = {{{Fixed(0x6FA2), Fixed(0x6299), Fixed(0x24A0)},
                                  {Fixed(0x38F5), Fixed(0xB785), Fixed(0x0F84)},
                                  {Fixed(0x0390), Fixed(0x18DA), Fixed(0xB6CF)}}};
constexpr Matrix a98ToXyzD50 = {{{Fixed(0x9c18), Fixed(0x348d), Fixed(0x2631)},
                                 {Fixed(0x4fa5), Fixed(0xa02c), Fixed(0x102f)},
                                 {Fixed(0x04fc), Fixed(0x0f95), Fixed(0xbe9c)}}};
constexpr Matrix displayP3ToXyzD50 = {
    {{0.515102f, 0.291965f, 0.157153f}, {0.241182f, 0.692236f, 0.0665819f}, {-0.00104941f, 0.0418818f, 0.784378f}}};
constexpr Matrix rec2020ToXyzD50 = {
    {{0.673459f, 0.165661f, 0.125100f}, {0.279033f, 0.675338f, 0.0456288f}, {-0.00193139f, 0.0299794f, 0.797162f}}};
constexpr Matrix xyzToLms = {{{0.8190224432164319f, 0.3619062562801221f, -0.12887378261216414f},
                              {0.0329836671980271f, 0.9292868468965546f, 0.03614466816999844f},
                              {0.048177199566046255f, 0.26423952494422764f, 0.6335478258136937f}}};
constexpr Matrix oklabToLms = {{{0.99999999845051981432f, 0.39633779217376785678f, 0.21580375806075880339f},
                                {1.0000000088817607767f, -0.1055613423236563494f, -0.063854174771705903402f},
                                {1.0000000546724109177f, -0.089484182094965759684f, -1.2914855378640917399f}}};

Vector WhiteXyz(float x, float y)
{
    return {x / y, 1.0f, (1 - x - y) / y};
}

// Bradford adaptation from the white point (x, y) to D50.
Matrix AdaptationToD50(float x, float y)
{
    constexpr Matrix xyzToCone = {
        {{0.8951f, 0.2664f, -0.1614f}, {-0.7502f, 1.7135f, 0.0367f}, {0.0389f, -0.0685f, 1.0296f}}};
    constexpr Matrix coneToXyz = {{{0.9869929f, -0.1470543f, 0.1599627f},
                                   {0.4323053f, 0.5183603f, 0.0492912f},
                                   {-0.0085287f, 0.0400428f, 0.9684867f}}};
    const Vector source = Apply(xyzToCone, WhiteXyz(x, y));
    const Vector target = Apply(xyzToCone, {0.96422f, 1.0f, 0.82521f});
    const Matrix scale = {
        {{target[0] / source[0], 0, 0}, {0, target[1] / source[1], 0}, {0, 0, target[2] / source[2]}}};
    return Multiply(coneToXyz, Multiply(scale, xyzToCone));
}

Matrix PrimariesToXyzD50(float rx, float ry, float gx, float gy, float bx, float by, float wx, float wy)
{
    const Matrix primaries = {{{rx, gx, bx}, {ry, gy, by}, {1 - rx - ry, 1 - gx - gy, 1 - bx - by}}};
    const Vector scale = Apply(Invert(primaries), WhiteXyz(wx, wy));
    const Matrix toXyz = Multiply(primaries, {{{scale[0], 0, 0}, {0, scale[1], 0}, {0, 0, scale[2]}}});
    return Multiply(AdaptationToD50(wx, wy), toXyz);
}

struct Matrices {
    Matrix d65ToD50 = AdaptationToD50(0.3127f, 0.3290f);
    Matrix d50ToD65 = Invert(d65ToD50);
    Matrix xyzD50ToSrgb = Invert(srgbToXyzD50);
    Matrix xyzD65ToLinearSrgb = Multiply(xyzD50ToSrgb, d65ToD50);
    Matrix xyzD50ToA98 = Invert(a98ToXyzD50);
    Matrix xyzD50ToDisplayP3 = Invert(displayP3ToXyzD50);
    Matrix xyzD50ToRec2020 = Invert(rec2020ToXyzD50);
    Matrix prophotoToXyzD50 = PrimariesToXyzD50(0.7347f, 0.2653f, 0.1596f, 0.8404f, 0.0366f, 0.0001f, 0.34567f,
                                                0.35850f);
    Matrix xyzD50ToProphoto = Invert(prophotoToXyzD50);
    Matrix lmsToXyz = Invert(xyzToLms);
    Matrix lmsToOklab = Invert(oklabToLms);
};

const Matrices& TheMatrices()
{
    static const Matrices matrices;
    return matrices;
}

// A transfer function of the ICC parametric kind: c·x + f below d, else
// (a·x + b)^g + e, mirrored for negative values.
struct TransferFunction {
    float g, a, b, c, d, e, f;
};

constexpr TransferFunction srgbCurve = {2.4f, float(1 / 1.055), float(0.055 / 1.055), float(1 / 12.92), 0.04045f, 0, 0};
constexpr TransferFunction gamma22Curve = {2.2f, 1, 0, 0, 0, 0, 0};
constexpr TransferFunction gamma18Curve = {1.8f, 1, 0, 0, 0, 0, 0};
constexpr TransferFunction rec2020Curve = {2.22222f, 0.909672f, 0.0903276f, 0.222222f, 0.0812429f, 0, 0};

float Linearise(const TransferFunction& t, float x)
{
    const float sign = x < 0 ? -1.0f : 1.0f;
    x *= sign;
    if (x < t.d)
        return sign * (t.c * x + t.f);
    const float base = t.a * x + t.b;
    return sign * (base <= 0 ? t.e : std::pow(base, t.g) + t.e);
}

float Encode(const TransferFunction& t, float y)
{
    const float sign = y < 0 ? -1.0f : 1.0f;
    y *= sign;
    if (y < t.c * t.d + t.f)
        return t.c == 0 ? 0.0f : sign * (y - t.f) / t.c;
    const float base = y - t.e;
    return sign * ((base <= 0 ? 0.0f : std::pow(base, 1.0f / t.g)) - t.b) / t.a;
}

Vector Linearise(const TransferFunction& t, const Vector& v)
{
    return {Linearise(t, v[0]), Linearise(t, v[1]), Linearise(t, v[2])};
}

Vector Encode(const TransferFunction& t, const Vector& v)
{
    return {Encode(t, v[0]), Encode(t, v[1]), Encode(t, v[2])};
}

constexpr float labWhiteX = 0.9642f;
constexpr float labWhiteZ = 0.8251f;

Vector LabToXyzD50(const Vector& lab)
{
    const auto unfold = [](float t) {
        return t <= 24.0f / 116.0f ? (108.0f / 841.0f) * (t - 16.0f / 116.0f) : t * t * t;
    };
    const float y = (lab[0] + 16.0f) / 116.0f;
    return {unfold(y + lab[1] / 500.0f) * labWhiteX, unfold(y), unfold(y - lab[2] / 200.0f) * labWhiteZ};
}

Vector XyzD50ToLab(const Vector& xyz)
{
    const auto fold = [](float t) {
        constexpr float limit = (24.0f / 116.0f) * (24.0f / 116.0f) * (24.0f / 116.0f);
        return t <= limit ? (841.0f / 108.0f) * t + 16.0f / 116.0f : std::pow(t, 1.0f / 3.0f);
    };
    const float x = fold(xyz[0] / labWhiteX), y = fold(xyz[1]), z = fold(xyz[2] / labWhiteZ);
    return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

Vector OklabToXyzD65(const Vector& lab)
{
    Vector lms = Apply(oklabToLms, lab);
    for (float& v : lms)
        v = v * v * v;
    return Apply(TheMatrices().lmsToXyz, lms);
}

float CubeRoot(float x)
{
    return x < 0 ? -std::pow(-x, 1.0f / 3.0f) : std::pow(x, 1.0f / 3.0f);
}

Vector XyzD65ToOklab(const Vector& xyz)
{
    Vector lms = Apply(xyzToLms, xyz);
    for (float& v : lms)
        v = CubeRoot(v);
    return Apply(TheMatrices().lmsToOklab, lms);
}

constexpr float degreesPerRadian = float(180.0 / std::numbers::pi);

Vector PolarToRectangular(const Vector& lch)
{
    const float radians = lch[2] / degreesPerRadian;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Vector RectangularToPolar(const Vector& lab)
{
    return {lab[0], std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]), std::atan2(lab[2], lab[1]) * degreesPerRadian};
}

float NormaliseHue(float hue)
{
    return std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
}

Vector HslToSrgb(float hue, float saturation, float lightness)
{
    if (saturation == 0)
        return {lightness, lightness, lightness};
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue / 30.0f, 12.0f);
        const float a = saturation * std::min(lightness, 1.0f - lightness);
        return lightness - a * std::max(-1.0f, std::min({k - 3.0f, 9.0f - k, 1.0f}));
    };
    return {channel(0), channel(8), channel(4)};
}

Vector HwbToSrgb(float hue, float white, float black)
{
    if (white + black >= 1.0f) {
        const float grey = white / (white + black);
        return {grey, grey, grey};
    }
    Vector rgb = HslToSrgb(hue, 1.0f, 0.5f);
    for (float& v : rgb)
        v += white - (white + black) * v;
    return rgb;
}

float HueOfSrgb(const Vector& rgb, float lowest, float highest)
{
    const float range = highest - lowest;
    if (range == 0)
        return 0;
    float hue;
    if (highest == rgb[0])
        hue = (rgb[1] - rgb[2]) / range + (rgb[1] < rgb[2] ? 6.0f : 0.0f);
    else if (highest == rgb[1])
        hue = (rgb[2] - rgb[0]) / range + 2.0f;
    else
        hue = (rgb[0] - rgb[1]) / range + 4.0f;
    return hue * 60.0f;
}

Vector SrgbToHsl(const Vector& rgb)
{
    const auto [lowest, highest] = std::minmax({rgb[0], rgb[1], rgb[2]});
    float hue = HueOfSrgb(rgb, lowest, highest);
    const float lightness = std::midpoint(lowest, highest);
    float saturation = 0;
    if (highest != lowest && lightness != 0.0f && lightness != 1.0f)
        saturation = (highest - lightness) / std::min(lightness, 1 - lightness);
    // Far outside the gamut the saturation comes out negative; the same
    // colour has the opposite hue and a positive saturation.
    if (saturation < 0) {
        hue += 180;
        saturation = std::abs(saturation);
    }
    if (hue >= 360)
        hue -= 360;
    return {hue, saturation, lightness};
}

Vector SrgbToHwb(const Vector& rgb)
{
    const auto [lowest, highest] = std::minmax({rgb[0], rgb[1], rgb[2]});
    float hue = HueOfSrgb(rgb, lowest, highest);
    if (hue >= 360)
        hue -= 360;
    return {hue, lowest, 1.0f - highest};
}

Vector LegacyToSrgb(const Vector& rgb)
{
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
}

Vector SrgbFromCylinder(ColourSpace space, const Vector& c)
{
    if (space == ColourSpace::Hsl)
        return HslToSrgb(c[0], c[1], c[2]);
    return HwbToSrgb(c[0], c[1], c[2]);
}

Vector ToXyzD50(ColourSpace space, const Vector& c)
{
    const Matrices& m = TheMatrices();
    switch (space) {
    case ColourSpace::LegacySrgb:
        return Apply(srgbToXyzD50, Linearise(srgbCurve, LegacyToSrgb(c)));
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return Apply(srgbToXyzD50, Linearise(srgbCurve, SrgbFromCylinder(space, c)));
    case ColourSpace::Srgb:
        return Apply(srgbToXyzD50, Linearise(srgbCurve, c));
    case ColourSpace::SrgbLinear:
        return Apply(srgbToXyzD50, c);
    case ColourSpace::DisplayP3:
        return Apply(displayP3ToXyzD50, Linearise(srgbCurve, c));
    case ColourSpace::A98Rgb:
        return Apply(a98ToXyzD50, Linearise(gamma22Curve, c));
    case ColourSpace::ProphotoRgb:
        return Apply(m.prophotoToXyzD50, Linearise(gamma18Curve, c));
    case ColourSpace::Rec2020:
        return Apply(rec2020ToXyzD50, Linearise(rec2020Curve, c));
    case ColourSpace::XyzD50:
        return c;
    case ColourSpace::XyzD65:
        return Apply(m.d65ToD50, c);
    case ColourSpace::Lab:
        return LabToXyzD50(c);
    case ColourSpace::Lch:
        return LabToXyzD50(PolarToRectangular(c));
    case ColourSpace::Oklab:
        return Apply(m.d65ToD50, OklabToXyzD65(c));
    case ColourSpace::Oklch:
        return Apply(m.d65ToD50, OklabToXyzD65(PolarToRectangular(c)));
    }
    return c;
}

Vector ToXyzD65(ColourSpace from, const Vector& c)
{
    if (from == ColourSpace::XyzD65)
        return c;
    if (from == ColourSpace::Oklab)
        return OklabToXyzD65(c);
    return Apply(TheMatrices().d50ToD65, ToXyzD50(from, c));
}

Vector ToOklab(ColourSpace from, const Vector& c)
{
    if (from == ColourSpace::Oklab)
        return c;
    if (from == ColourSpace::Oklch)
        return PolarToRectangular(c);
    return XyzD65ToOklab(ToXyzD65(from, c));
}

Vector ToGammaSrgb(ColourSpace from, const Vector& c)
{
    switch (from) {
    case ColourSpace::Srgb:
        return c;
    case ColourSpace::LegacySrgb:
        return LegacyToSrgb(c);
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return SrgbFromCylinder(from, c);
    default:
        return Encode(srgbCurve, Apply(TheMatrices().xyzD50ToSrgb, ToXyzD50(from, c)));
    }
}

}  // namespace

Components ConvertChannels(ColourSpace from, ColourSpace to, const Components& c)
{
    if (from == to)
        return c;
    const Matrices& m = TheMatrices();
    switch (to) {
    case ColourSpace::XyzD65:
        return ToXyzD65(from, c);
    case ColourSpace::XyzD50:
        return ToXyzD50(from, c);
    case ColourSpace::SrgbLinear:
        return Apply(m.xyzD50ToSrgb, ToXyzD50(from, c));
    case ColourSpace::DisplayP3:
        return Encode(srgbCurve, Apply(m.xyzD50ToDisplayP3, ToXyzD50(from, c)));
    case ColourSpace::A98Rgb:
        return Encode(gamma22Curve, Apply(m.xyzD50ToA98, ToXyzD50(from, c)));
    case ColourSpace::ProphotoRgb:
        return Encode(gamma18Curve, Apply(m.xyzD50ToProphoto, ToXyzD50(from, c)));
    case ColourSpace::Rec2020:
        return Encode(rec2020Curve, Apply(m.xyzD50ToRec2020, ToXyzD50(from, c)));
    case ColourSpace::Lab:
        return from == ColourSpace::Lch ? PolarToRectangular(c) : XyzD50ToLab(ToXyzD50(from, c));
    case ColourSpace::Oklab:
        return ToOklab(from, c);
    case ColourSpace::Lch: {
        Vector lch = RectangularToPolar(from == ColourSpace::Lab ? c : XyzD50ToLab(ToXyzD50(from, c)));
        lch[2] = NormaliseHue(lch[2]);
        return lch;
    }
    case ColourSpace::Oklch: {
        // The browser leaves the hue of an Oklab colour as atan2 gives it,
        // from -180 to 180; it normalises only hues that come through XYZ.
        if (from == ColourSpace::Oklab)
            return RectangularToPolar(c);
        Vector lch = RectangularToPolar(ToOklab(from, c));
        lch[2] = NormaliseHue(lch[2]);
        return lch;
    }
    case ColourSpace::Srgb:
        return ToGammaSrgb(from, c);
    case ColourSpace::LegacySrgb: {
        const Vector rgb = ToGammaSrgb(from, c);
        return {rgb[0] * 255.0f, rgb[1] * 255.0f, rgb[2] * 255.0f};
    }
    case ColourSpace::Hsl:
        return SrgbToHsl(ToGammaSrgb(from, c));
    case ColourSpace::Hwb:
        return SrgbToHwb(ToGammaSrgb(from, c));
    }
    return c;
}

Components ToSrgb(ColourSpace from, const Components& channels)
{
    if (from == ColourSpace::SrgbLinear)
        return Encode(srgbCurve, channels);
    if (from == ColourSpace::XyzD65 || from == ColourSpace::Oklab || from == ColourSpace::Oklch) {
        const Vector xyz = from == ColourSpace::XyzD65
            ? channels
            : OklabToXyzD65(from == ColourSpace::Oklab ? channels : PolarToRectangular(channels));
        return Encode(srgbCurve, Apply(TheMatrices().xyzD65ToLinearSrgb, xyz));
    }
    return ToGammaSrgb(from, channels);
}

}  // namespace tavelin::css
