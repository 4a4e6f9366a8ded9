#include "import/charset_prescan.h"

#include "core/ascii.h"
#include "import/encoding_labels.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace tavelin {

namespace {

constexpr qsizetype prescanLength = 1024;

struct Attribute {
    QByteArray name;
    QByteArray value;
};

// A label in the content of a http-equiv meta tag: what follows the first
// "charset" that has an "=" after it, in quotes or up to white space or ";".
std::optional<QByteArrayView> LabelInContent(QByteArrayView content)
{
    qsizetype at = 0;
    for (;;) {
        const qsizetype found = content.indexOf("charset", at);
        if (found < 0)
            return std::nullopt;
        at = found + 7;
        while (at < content.size() && IsAsciiWhitespace(content[at]))
            ++at;
        if (at < content.size() && content[at] == '=')
            break;
    }
    ++at;
    while (at < content.size() && IsAsciiWhitespace(content[at]))
        ++at;
    if (at >= content.size())
        return std::nullopt;
    const char quote = content[at];
    if (quote == '"' || quote == '\'') {
        const qsizetype close = content.indexOf(quote, at + 1);
        if (close < 0)
            return std::nullopt;
        return content.sliced(at + 1, close - at - 1);
    }
    qsizetype end = at;
    while (end < content.size() && !IsAsciiWhitespace(content[end]) && content[end] != ';')
        ++end;
    return content.sliced(at, end - at);
}

class Prescan {
public:
    explicit Prescan(QByteArrayView bytes) : bytes_(bytes) { }

    QByteArrayView Run()
    {
        for (; pos_ < bytes_.size(); ++pos_) {
            if (StandsHere("<!--")) {
                // The dashes of "-->" may be those of "<!--".
                const qsizetype close = bytes_.indexOf("-->", pos_ + 2);
                if (close < 0)
                    return {};
                pos_ = close + 2;
            } else if (StandsHereIgnoringCase("<meta") && pos_ + 5 < bytes_.size()
                       && (IsAsciiWhitespace(bytes_[pos_ + 5]) || bytes_[pos_ + 5] == '/')) {
                pos_ += 5;
                const std::optional<QByteArrayView> encoding = ReadMeta();
                if (!encoding)
                    return {};
                if (!encoding->isEmpty())
                    return *encoding;
            } else if (At(0) == '<' && (IsAsciiAlpha(At(1)) || (At(1) == '/' && IsAsciiAlpha(At(2))))) {
                while (pos_ < bytes_.size() && !IsAsciiWhitespace(bytes_[pos_]) && bytes_[pos_] != '>')
                    ++pos_;
                if (!SkipAttributes())
                    return {};
            } else if (At(0) == '<' && (At(1) == '!' || At(1) == '/' || At(1) == '?')) {
                const qsizetype close = bytes_.indexOf('>', pos_);
                if (close < 0)
                    return {};
                pos_ = close;
            }
        }
        return {};
    }

private:
    char At(qsizetype offset) const { return pos_ + offset < bytes_.size() ? bytes_[pos_ + offset] : '\0'; }

    bool StandsHere(QByteArrayView word) const { return bytes_.sliced(pos_).startsWith(word); }

    bool StandsHereIgnoringCase(QByteArrayView word) const
    {
        if (bytes_.size() - pos_ < word.size())
            return false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (AsciiLower(bytes_[pos_ + i]) != word[i])
                return false;
        }
        return true;
    }

    // Passes over the attributes of a tag; false when the bytes end first.
    bool SkipAttributes()
    {
        for (;;) {
            const std::optional<Attribute> attribute = NextAttribute();
            if (!attribute)
                return false;
            if (attribute->name.isEmpty())
                return true;
        }
    }

    // The attributes of a meta tag and what they declare: the encoding, an
    // empty view when they declare none to take, or nothing when the bytes
    // end inside the tag.
    std::optional<QByteArrayView> ReadMeta()
    {
        QList<QByteArray> names;
        bool gotPragma = false;
        std::optional<bool> needPragma;
        std::optional<QByteArrayView> charset;  // an empty view for a label that names nothing
        for (;;) {
            const std::optional<Attribute> attribute = NextAttribute();
            if (!attribute)
                return std::nullopt;
            if (attribute->name.isEmpty())
                break;
            if (names.contains(attribute->name))
                continue;
            names.append(attribute->name);
            if (attribute->name == "http-equiv") {
                gotPragma = gotPragma || attribute->value == "content-type";
            } else if (attribute->name == "content") {
                const std::optional<QByteArrayView> label = LabelInContent(attribute->value);
                if (label && !charset && !EncodingOfLabel(*label).isEmpty()) {
                    charset = EncodingOfLabel(*label);
                    needPragma = true;
                }
            } else if (attribute->name == "charset") {
                charset = EncodingOfLabel(attribute->value);
                needPragma = false;
            }
        }
        if (!needPragma || (*needPragma && !gotPragma) || !charset || charset->isEmpty())
            return QByteArrayView();
        if (*charset == "UTF-16BE" || *charset == "UTF-16LE")
            return QByteArrayView("UTF-8");
        if (*charset == "x-user-defined")
            return QByteArrayView("windows-1252");
        return charset;
    }

    // The prescan's reading of one attribute, names and values in lower
    // case: an attribute with an empty name when the tag ends, nothing when
    // the bytes end first.
    std::optional<Attribute> NextAttribute()
    {
        while (pos_ < bytes_.size() && (IsAsciiWhitespace(bytes_[pos_]) || bytes_[pos_] == '/'))
            ++pos_;
        if (pos_ >= bytes_.size())
            return std::nullopt;
        Attribute attribute;
        if (bytes_[pos_] == '>')
            return attribute;
        for (;; ++pos_) {
            if (pos_ >= bytes_.size())
                return std::nullopt;
            const char c = bytes_[pos_];
            if (c == '=' && !attribute.name.isEmpty()) {
                ++pos_;
                return ReadValue(std::move(attribute));
            }
            if (IsAsciiWhitespace(c))
                break;
            if (c == '/' || c == '>')
                return attribute;
            attribute.name.append(AsciiLower(c));
        }
        while (pos_ < bytes_.size() && IsAsciiWhitespace(bytes_[pos_]))
            ++pos_;
        if (pos_ >= bytes_.size())
            return std::nullopt;
        if (bytes_[pos_] != '=')
            return attribute;
        ++pos_;
        return ReadValue(std::move(attribute));
    }

    std::optional<Attribute> ReadValue(Attribute attribute)
    {
        while (pos_ < bytes_.size() && IsAsciiWhitespace(bytes_[pos_]))
            ++pos_;
        if (pos_ >= bytes_.size())
            return std::nullopt;
        const char quote = bytes_[pos_];
        if (quote == '"' || quote == '\'') {
            for (++pos_; pos_ < bytes_.size(); ++pos_) {
                if (bytes_[pos_] == quote) {
                    ++pos_;
                    return attribute;
                }
                attribute.value.append(AsciiLower(bytes_[pos_]));
            }
            return std::nullopt;
        }
        if (quote == '>')
            return attribute;
        for (; pos_ < bytes_.size(); ++pos_) {
            const char c = bytes_[pos_];
            if (IsAsciiWhitespace(c) || c == '>')
                return attribute;
            attribute.value.append(AsciiLower(c));
        }
        return std::nullopt;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

}  // namespace

QByteArrayView PrescanForEncoding(QByteArrayView page)
{
    return Prescan(page.first(std::min(page.size(), prescanLength))).Run();
}

}  // namespace tavelin
