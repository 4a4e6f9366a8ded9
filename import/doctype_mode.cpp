#include "import/doctype_mode.h"

#include "core/ascii.h"
#include "core/text_trim.h"

#include <QString>

#include <array>
#include <optional>

namespace tavelin {

namespace {

// Public identifiers that begin with one of these put a page in quirks mode.
constexpr std::array<QStringView, 55> quirksPublicPrefixes = {
    u"+//silmaril//dtd html pro v0r11 19970101//",
    u"-//as//dtd html 3.0 aswedit + extensions//",
    u"-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
    u"-//ietf//dtd html 2.0 level 1//",
    u"-//ietf//dtd html 2.0 level 2//",
    u"-//ietf//dtd html 2.0 strict level 1//",
    u"-//ietf//dtd html 2.0 strict level 2//",
    u"-//ietf//dtd html 2.0 strict//",
    u"-//ietf//dtd html 2.0//",
    u"-//ietf//dtd html 2.1e//",
    u"-//ietf//dtd html 3.0//",
    u"-//ietf//dtd html 3.2 final//",
    u"-//ietf//dtd html 3.2//",
    u"-//ietf//dtd html 3//",
    u"-//ietf//dtd html level 0//",
    u"-//ietf//dtd html level 1//",
    u"-//ietf//dtd html level 2//",
    u"-//ietf//dtd html level 3//",
    u"-//ietf//dtd html strict level 0//",
    u"-//ietf//dtd html strict level 1//",
    u"-//ietf//dtd html strict level 2//",
    u"-//ietf//dtd html strict level 3//",
    u"-//ietf//dtd html strict//",
    u"-//ietf//dtd html//",
    u"-//metrius//dtd metrius presentational//",
    u"-//microsoft//dtd internet explorer 2.0 html strict//",
    u"-//microsoft//dtd internet explorer 2.0 html//",
    u"-//microsoft//dtd internet explorer 2.0 tables//",
    u"-//microsoft//dtd internet explorer 3.0 html strict//",
    u"-//microsoft//dtd internet explorer 3.0 html//",
    u"-//microsoft//dtd internet explorer 3.0 tables//",
    u"-//netscape comm. corp.//dtd html//",
    u"-//netscape comm. corp.//dtd strict html//",
    u"-//o'reilly and associates//dtd html 2.0//",
    u"-//o'reilly and associates//dtd html extended 1.0//",
    u"-//o'reilly and associates//dtd html extended relaxed 1.0//",
    u"-//sq//dtd html 2.0 hotmetal + extensions//",
    u"-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//",
    u"-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//",
    u"-//spyglass//dtd html 2.0 extended//",
    u"-//sun microsystems corp.//dtd hotjava html//",
    u"-//sun microsystems corp.//dtd hotjava strict html//",
    u"-//w3c//dtd html 3 1995-03-24//",
    u"-//w3c//dtd html 3.2 draft//",
    u"-//w3c//dtd html 3.2 final//",
    u"-//w3c//dtd html 3.2//",
    u"-//w3c//dtd html 3.2s draft//",
    u"-//w3c//dtd html 4.0 frameset//",
    u"-//w3c//dtd html 4.0 transitional//",
    u"-//w3c//dtd html experimental 19960712//",
    u"-//w3c//dtd html experimental 970421//",
    u"-//w3c//dtd w3 html//",
    u"-//w3o//dtd w3 html 3.0//",
    u"-//webtechs//dtd mozilla html 2.0//",
    u"-//webtechs//dtd mozilla html//",
};

struct Doctype {
    QString name;
    std::optional<QString> publicId;
    std::optional<QString> systemId;
    bool forceQuirks = false;
};

// Reads a doctype as HTML's tokenizer does, from after "<!" to before the
// ">" that ends it.
class DoctypeReader {
public:
    explicit DoctypeReader(QStringView text) : text_(text) { }

    Doctype Read()
    {
        at_ = 7;  // "DOCTYPE"
        SkipWhitespace();
        if (AtEnd()) {
            doctype_.forceQuirks = true;  // no name
            return doctype_;
        }
        while (!AtEnd() && !IsAsciiWhitespace(text_[at_].unicode()))
            doctype_.name += QChar(AsciiLower(text_[at_++].unicode()));
        SkipWhitespace();
        if (AtEnd())
            return doctype_;
        if (Keyword(u"public"))
            ReadIdentifiers(true);
        else if (Keyword(u"system"))
            ReadIdentifiers(false);
        else
            doctype_.forceQuirks = true;
        return doctype_;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }

    void SkipWhitespace()
    {
        while (!AtEnd() && IsAsciiWhitespace(text_[at_].unicode()))
            ++at_;
    }

    bool Keyword(QStringView lowerWord)
    {
        if (!EqualsIgnoringAsciiCase(text_.sliced(at_).first(std::min(text_.size() - at_, lowerWord.size())),
                                     lowerWord))
            return false;
        at_ += lowerWord.size();
        return true;
    }

    // A quoted identifier after white space, or nothing (and the doctype
    // broken) when what comes is no quote.
    std::optional<QString> QuotedIdentifier()
    {
        SkipWhitespace();
        if (AtEnd() || (text_[at_] != u'"' && text_[at_] != u'\'')) {
            doctype_.forceQuirks = !AtEnd() || !doctype_.publicId;
            return std::nullopt;
        }
        const QChar quote = text_[at_++];
        const qsizetype close = text_.indexOf(quote, at_);
        if (close < 0) {
            doctype_.forceQuirks = true;  // the ">" came inside the quotes
            const QString identifier = text_.sliced(at_).toString();
            at_ = text_.size();
            return identifier;
        }
        const QString identifier = text_.sliced(at_, close - at_).toString();
        at_ = close + 1;
        return identifier;
    }

    // After PUBLIC: a public identifier, then maybe a system identifier;
    // after SYSTEM: a system identifier, which may not be missing.
    void ReadIdentifiers(bool isPublic)
    {
        if (isPublic) {
            doctype_.publicId = QuotedIdentifier();
            if (!doctype_.publicId) {
                doctype_.forceQuirks = true;
                return;
            }
            SkipWhitespace();
            if (AtEnd())
                return;
        }
        doctype_.systemId = QuotedIdentifier();
        if (!doctype_.systemId)
            doctype_.forceQuirks = true;
        // What follows the system identifier is passed over.
    }

    QStringView text_;
    qsizetype at_ = 0;
    Doctype doctype_;
};

bool StartsWithIgnoringCase(QStringView text, QStringView lowerPrefix)
{
    return text.size() >= lowerPrefix.size() && EqualsIgnoringAsciiCase(text.first(lowerPrefix.size()), lowerPrefix);
}

}  // namespace

bool DoctypeSetsQuirksMode(QStringView doctype, bool cutOff)
{
    const Doctype read = DoctypeReader(doctype).Read();
    if (cutOff || read.forceQuirks || read.name != u"html")
        return true;
    if (read.systemId
        && EqualsIgnoringAsciiCase(*read.systemId, u"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd"))
        return true;
    if (!read.publicId)
        return false;
    const QStringView id = *read.publicId;
    for (const QStringView exact :
         {u"-//w3o//dtd w3 html strict 3.0//en//", u"-/w3c/dtd html 4.0 transitional/en", u"html"}) {
        if (EqualsIgnoringAsciiCase(id, exact))
            return true;
    }
    for (const QStringView prefix : quirksPublicPrefixes) {
        if (StartsWithIgnoringCase(id, prefix))
            return true;
    }
    return !read.systemId
        && (StartsWithIgnoringCase(id, u"-//w3c//dtd html 4.01 frameset//")
            || StartsWithIgnoringCase(id, u"-//w3c//dtd html 4.01 transitional//"));
}

}  // namespace tavelin
