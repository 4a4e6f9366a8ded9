// Writing one entry into any settings file text. The input is a first line
// "section<TAB>key<TAB>value" and then the file's bytes. After the write the
// key reads as the value, and every line of the file but the key's own is
// still there, byte for byte, in its order.
#include "settings/profile_encoding.h"
#include "settings/profile_text.h"
#include "tests/fuzz/fuzz_check.h"

#include <QStringList>

#include <string>
#include <vector>

namespace {

using namespace tavelin;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\x1a';
}

QString WithoutLeadingBlanks(QString text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.mid(i);
}

// The texts for which the header promises that what is written reads back.
bool CanBeWritten(const QString& section, const QString& key, const QString& value)
{
    for (const QString& text : {section, key, value}) {
        if (text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0)))
            return false;
    }
    const QString name = WithoutLeadingBlanks(key);
    const QString shown = WithoutLeadingBlanks(value);
    const bool quoted = shown.size() >= 2 && (shown.front() == u'"' || shown.front() == u'\'')
        && shown.back() == shown.front();
    return !section.contains(u']') && !name.startsWith(u';') && !name.startsWith(u'[') && !key.contains(u'=')
        && !(!shown.isEmpty() && IsBlank(shown.back())) && !quoted;
}

// The text after the byte-order mark as code units (bytes, or UTF-16 units)
// cut into lines that keep their line ends: LF, CR LF or a lone CR. A last odd
// byte of a UTF-16 file is in no line.
using Line = std::u16string;

std::vector<Line> LinesOf(const QByteArray& content)
{
    const ProfileEncoding encoding = DetectProfileEncoding(content);
    const QByteArrayView body = QByteArrayView(content).sliced(encoding.markSize);
    std::u16string units;
    if (encoding.units == ProfileEncoding::Units::Bytes) {
        for (const char c : body)
            units += char16_t(static_cast<unsigned char>(c));
    } else {
        units = DecodeUtf16Units(body, encoding.units);
    }
    std::vector<Line> lines;
    Line line;
    for (std::size_t i = 0; i < units.size(); ++i) {
        line += units[i];
        if (units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n')
            continue;
        if (units[i] == u'\r' || units[i] == u'\n') {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool EndsLine(const Line& line)
{
    return !line.empty() && (line.back() == u'\r' || line.back() == u'\n');
}

// Whether line of a file in the given units, on its own in section, is an
// entry of key.
bool IsEntryOf(const Line& line, ProfileEncoding::Units units, const QString& section, const QString& key)
{
    QByteArray text;
    if (units == ProfileEncoding::Units::Bytes) {
        for (const char16_t unit : line)
            text += char(unit);
    } else {
        text = QStringView(line).toUtf8();
    }
    return FindProfileValue('[' + section.toUtf8() + "]\n" + text, section, key).has_value();
}

// Whether the lines of old, leaving out the one at skip, stand in now in
// their order. A last line without a line end may gain one, as it does when
// an entry goes after it.
bool KeptInOrder(const std::vector<Line>& old, const std::vector<Line>& now, std::size_t skip)
{
    std::size_t j = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (i == skip)
            continue;
        const bool lastWithoutEnd = i + 1 == old.size() && !EndsLine(old[i]);
        auto same = [&](const Line& line) {
            if (line == old[i])
                return true;
            if (!lastWithoutEnd || !line.starts_with(old[i]))
                return false;
            const Line end = line.substr(old[i].size());
            return end == u"\n" || end == u"\r\n" || end == u"\r";
        };
        while (j < now.size() && !same(now[j]))
            ++j;
        if (j == now.size())
            return false;
        ++j;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype headerEnd = input.indexOf('\n');
    if (headerEnd < 0)
        return 0;
    const QStringList names = QString::fromUtf8(input.first(headerEnd)).split(u'\t');
    if (names.size() != 3 || !CanBeWritten(names[0], names[1], names[2]))
        return 0;
    const QString &section = names[0], &key = names[1], &value = names[2];
    const QByteArray before = input.sliced(headerEnd + 1);
    const QByteArray after = SetProfileValue(before, section, key, value);

    FuzzRequire(FindProfileValue(after, section, key) == WithoutLeadingBlanks(value).toUtf8(),
                "the key reads as the value written");

    const ProfileEncoding encoding = DetectProfileEncoding(before);
    FuzzRequire(after.startsWith(before.first(encoding.markSize))
                    && DetectProfileEncoding(after).units == encoding.units,
                "the byte-order mark and the encoding stay");
    const bool oddByte = encoding.units != ProfileEncoding::Units::Bytes
        && (before.size() - encoding.markSize) % 2 == 1;
    FuzzRequire(!oddByte || after.back() == before.back(), "a last odd byte of a UTF-16 file stays last");

    // The lines before, but the key's own, in order among the lines after,
    // with at most two lines more (a section header and the entry).
    const std::vector<Line> old = LinesOf(before);
    const std::vector<Line> now = LinesOf(after);
    bool keptButKey = KeptInOrder(old, now, old.size());
    for (std::size_t i = 0; !keptButKey && i < old.size(); ++i)
        keptButKey = IsEntryOf(old[i], encoding.units, section, key) && KeptInOrder(old, now, i);
    FuzzRequire(keptButKey && now.size() <= old.size() + 2,
                "every line but the key's own is still there, byte for byte",
                QStringLiteral("%1 lines before, %2 after").arg(old.size()).arg(now.size()));
    return 0;
}
