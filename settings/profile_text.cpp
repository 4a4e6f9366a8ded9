#include "settings/profile_text.h"

#include "settings/profile_encoding.h"

#include <QStringDecoder>

#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

namespace {

// The line rules work on code units, so that they serve 8-bit text as they
// are and UTF-16 text without a lossy conversion.
template <typename Char> using Text = std::basic_string_view<Char>;

enum class LineKind { Empty, Comment, Section, Entry };

template <typename Char> struct Line {
    std::size_t start = 0;  // first unit of the line
    std::size_t end = 0;    // one past its last unit, line end excluded
    std::size_t next = 0;   // start of the following line
    LineKind kind = LineKind::Empty;
    Text<Char> name;   // section name or entry key
    Text<Char> value;  // entry value as read
};

// What the profile functions trim as white space: space, tab, vertical tab,
// form feed and ^Z (the old DOS end-of-file mark).
template <typename Char> bool IsProfileWhitespace(Char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1a;
}

template <typename Char> bool IsLineEnd(Char c)
{
    return c == '\n' || c == '\r';
}

template <typename Char> Text<Char> TrimProfileWhitespace(Text<Char> text)
{
    while (!text.empty() && IsProfileWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsProfileWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Names and values are C strings to the profile functions: a NUL ends them.
template <typename Char> Text<Char> UpToNul(Text<Char> text)
{
    return text.substr(0, text.find(Char(0)));
}

// One matching pair of quotes around a value is not part of it.
template <typename Char> Text<Char> Unquote(Text<Char> value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

template <typename Char> Line<Char> ClassifyLine(Text<Char> text, std::size_t start, std::size_t end, std::size_t next)
{
    Line<Char> line{start, end, next, LineKind::Empty, {}, {}};
    const Text<Char> content = TrimProfileWhitespace(text.substr(start, end - start));
    if (content.empty())
        return line;
    if (content.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (content.front() == '[') {
        // A header with a typo in its brackets still counts: the name ends at
        // the first "]", or at the end of the line when there is none.
        const Text<Char> inside = content.substr(1);
        line.kind = LineKind::Section;
        line.name = UpToNul(TrimProfileWhitespace(inside.substr(0, inside.find(']'))));
    } else {
        // A key alone on its line, without "=", is that key with an empty value.
        const std::size_t equals = content.find('=');
        line.kind = LineKind::Entry;
        line.name = UpToNul(TrimProfileWhitespace(content.substr(0, equals)));
        if (equals != Text<Char>::npos)
            line.value = Unquote(UpToNul(TrimProfileWhitespace(content.substr(equals + 1))));
    }
    return line;
}

// Lines end with LF, CR LF or a lone CR.
template <typename Char> std::vector<Line<Char>> ReadProfileLines(Text<Char> text)
{
    std::vector<Line<Char>> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        std::size_t next = end;
        if (next < text.size() && text[next++] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        lines.push_back(ClassifyLine(text, start, end, next));
        start = next;
    }
    return lines;
}

bool SameName(Text<char> stored, const QString& wanted)
{
    // Not QString::fromUtf8, which drops a leading byte-order mark: a name
    // that starts with one would then match the name without it and never
    // itself, so a key written that way could not be read back.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString name = utf8(QByteArrayView(stored.data(), qsizetype(stored.size())));
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

bool SameName(Text<char16_t> stored, const QString& wanted)
{
    return QStringView(stored.data(), qsizetype(stored.size())).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The names the caller asks for, as the profile functions take them: up to a
// NUL and without profile white space around them.
QString NameArgument(const QString& name)
{
    QString result = name.left(name.indexOf(QChar(0)));
    while (!result.isEmpty() && IsProfileWhitespace(result.back().unicode()))
        result.chop(1);
    while (!result.isEmpty() && IsProfileWhitespace(result.front().unicode()))
        result.remove(0, 1);
    return result;
}

// The value to write, as the profile functions store it: up to a NUL and
// without profile white space in front.
QString ValueArgument(const QString& value)
{
    QString result = value.left(value.indexOf(QChar(0)));
    while (!result.isEmpty() && IsProfileWhitespace(result.front().unicode()))
        result.remove(0, 1);
    return result;
}

template <typename Char> std::basic_string<Char> UnitsOf(const QString& text);

template <> std::string UnitsOf<char>(const QString& text)
{
    return text.toStdString();
}

template <> std::u16string UnitsOf<char16_t>(const QString& text)
{
    return text.toStdU16String();
}

// The first line end of the text, for the lines a rewrite adds; LF when the
// text has none yet.
template <typename Char> std::basic_string<Char> LineEndOf(Text<Char> text)
{
    std::size_t at = 0;
    while (at < text.size() && !IsLineEnd(text[at]))
        ++at;
    if (at == text.size() || text[at] == '\n')
        return {Char('\n')};
    if (at + 1 < text.size() && text[at + 1] == '\n')
        return {Char('\r'), Char('\n')};
    return {Char('\r')};
}

template <typename Char> auto FindSection(const std::vector<Line<Char>>& lines, const QString& section)
{
    // Only the first section of the name counts, for reading as for writing.
    auto header = lines.begin();
    while (header != lines.end() && !(header->kind == LineKind::Section && SameName(header->name, section)))
        ++header;
    return header;
}

template <typename Char>
std::optional<Text<Char>> FindValue(Text<Char> text, const QString& section, const QString& key)
{
    const std::vector<Line<Char>> lines = ReadProfileLines(text);
    auto line = FindSection(lines, section);
    if (line == lines.end())
        return std::nullopt;
    for (++line; line != lines.end() && line->kind != LineKind::Section; ++line) {
        if (line->kind == LineKind::Entry && SameName(line->name, key))
            return line->value;
    }
    return std::nullopt;
}

// A change to a text: length units at position at give way to units.
template <typename Char> struct Edit {
    std::size_t at = 0;
    std::size_t length = 0;
    std::basic_string<Char> units;
};

template <typename Char>
Edit<Char> EntryEdit(Text<Char> text, const QString& section, const QString& key, const QString& value)
{
    using String = std::basic_string<Char>;
    const String eol = LineEndOf(text);
    const String entry = UnitsOf<Char>(key) + Char('=') + UnitsOf<Char>(value);
    const std::vector<Line<Char>> lines = ReadProfileLines(text);

    const auto header = FindSection(lines, section);
    if (header == lines.end()) {
        const String gap = text.empty() || IsLineEnd(text.back()) ? String() : eol;
        return {text.size(), 0, gap + Char('[') + UnitsOf<Char>(section) + Char(']') + eol + entry + eol};
    }

    const Line<Char>* lastFilled = &*header;
    for (auto line = header + 1; line != lines.end() && line->kind != LineKind::Section; ++line) {
        if (line->kind == LineKind::Entry && SameName(line->name, key))
            return {line->start, line->end - line->start, entry};
        if (line->kind != LineKind::Empty)
            lastFilled = &*line;
    }

    if (lastFilled->next == lastFilled->end)  // the last line of the text has no line end
        return {lastFilled->next, 0, eol + entry};
    // A lone CR right before an LF would join it into one line end and so
    // swallow the empty line that the LF ends.
    const bool joinsNext = eol == String{Char('\r')} && lastFilled->next < text.size()
        && text[lastFilled->next] == '\n';
    return {lastFilled->next, 0, entry + (joinsNext ? String{Char('\r'), Char('\n')} : eol)};
}

}  // namespace

std::optional<QByteArray> FindProfileValue(const QByteArray& content, const QString& section, const QString& key)
{
    const ProfileEncoding encoding = DetectProfileEncoding(content);
    const QByteArrayView body = QByteArrayView(content).sliced(encoding.markSize);
    if (encoding.units == ProfileEncoding::Units::Bytes) {
        const std::optional<Text<char>> value = FindValue(Text<char>(body.data(), std::size_t(body.size())),
                                                          NameArgument(section), NameArgument(key));
        if (!value)
            return std::nullopt;
        return QByteArray(value->data(), qsizetype(value->size()));
    }
    const std::u16string text = DecodeUtf16Units(body, encoding.units);
    const std::optional<Text<char16_t>> value = FindValue(Text<char16_t>(text), NameArgument(section),
                                                          NameArgument(key));
    if (!value)
        return std::nullopt;
    return QStringView(value->data(), qsizetype(value->size())).toUtf8();
}

QByteArray SetProfileValue(const QByteArray& content, const QString& section, const QString& key, const QString& value)
{
    // Only the changed entry is encoded; every other byte of the file, a last
    // odd byte of a UTF-16 file included, is copied as it was.
    const ProfileEncoding encoding = DetectProfileEncoding(content);
    const QByteArrayView body = QByteArrayView(content).sliced(encoding.markSize);
    QByteArray result = content;
    if (encoding.units == ProfileEncoding::Units::Bytes) {
        const Edit<char> edit = EntryEdit(Text<char>(body.data(), std::size_t(body.size())), NameArgument(section),
                                          NameArgument(key), ValueArgument(value));
        return result.replace(encoding.markSize + qsizetype(edit.at), qsizetype(edit.length),
                              QByteArray(edit.units.data(), qsizetype(edit.units.size())));
    }
    const std::u16string text = DecodeUtf16Units(body, encoding.units);
    const Edit<char16_t> edit = EntryEdit(Text<char16_t>(text), NameArgument(section), NameArgument(key),
                                          ValueArgument(value));
    return result.replace(encoding.markSize + 2 * qsizetype(edit.at), 2 * qsizetype(edit.length),
                          EncodeUtf16Units(edit.units, encoding.units));
}

}  // namespace tavelin
