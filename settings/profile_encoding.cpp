#include "settings/profile_encoding.h"

#include <QtEndian>

namespace tavelin {

ProfileEncoding DetectProfileEncoding(QByteArrayView content)
{
    using Units = ProfileEncoding::Units;
    if (content.startsWith("\xEF\xBB\xBF"))
        return {Units::Bytes, 3};
    if (content.startsWith("\xFF\xFE"))
        return {Units::Utf16Le, 2};
    if (content.startsWith("\xFE\xFF"))
        return {Units::Utf16Be, 2};
    return {Units::Bytes, 0};
}

std::u16string DecodeUtf16Units(QByteArrayView bytes, ProfileEncoding::Units order)
{
    std::u16string units(std::size_t(bytes.size() / 2), u'\0');
    if (order == ProfileEncoding::Units::Utf16Be)
        qFromBigEndian<char16_t>(bytes.data(), qsizetype(units.size()), units.data());
    else
        qFromLittleEndian<char16_t>(bytes.data(), qsizetype(units.size()), units.data());
    return units;
}

QByteArray EncodeUtf16Units(std::u16string_view units, ProfileEncoding::Units order)
{
    QByteArray bytes(qsizetype(units.size() * 2), Qt::Uninitialized);
    if (order == ProfileEncoding::Units::Utf16Be)
        qToBigEndian<char16_t>(units.data(), qsizetype(units.size()), bytes.data());
    else
        qToLittleEndian<char16_t>(units.data(), qsizetype(units.size()), bytes.data());
    return bytes;
}

}  // namespace tavelin
