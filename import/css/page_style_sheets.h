#pragma once

#include "import/css/page_cascade.h"
#include "import/css/page_colours_cascade.h"
#include "import/css/selector_matching.h"
#include "import/page_style_sources.h"

#include <QByteArray>
#include <QUrl>

#include <deque>
#include <string>
#include <vector>

namespace tavelin::css {

// Reads all the author style of a page into its cascade, in the order the
// cascade counts it: the <style> elements and the style sheets of <link>
// elements in document order, each with what it @imports where the @import
// stands, then the style attributes of the root and the body. It chooses
// the sheets a browser applies: rel holding "stylesheet" and not
// "alternate", no disabled attribute, a type that is empty or text/css, a
// media list that matches, and no title other than the first one a sheet
// gives (the preferred set). Linked and imported sheets are read through
// the loader from file: URLs only, resolved against the page's base or the
// importing sheet, at most MaxFiles of them and MaxFileBytes in all,
// imports MaxImportDepth deep; an import of a sheet that is importing it
// is passed over. The texts read are kept as long as the reader lives,
// since the cascade refers to them.
class PageStyleSheets {
public:
    static constexpr int MaxFiles = 64;
    static constexpr qsizetype MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxImportDepth = 8;

    PageStyleSheets(PageCascade& cascade, const SelectorMatcher& selectors, const StyleSheetLoader& load);

    void Read(const PageStyleSources& sources);

private:
    class Importer;

    bool Applies(const PageStyleSheet& sheet) const;
    void ReadLinked(const PageStyleSheet& sheet, const PageStyleSources& sources);
    void ReadFile(const QUrl& url, const QByteArray& environmentEncoding, CascadeLayers::Id layer, int depth);
    void ReadSheet(std::string_view kept, const QUrl& url, const QByteArray& encoding, CascadeLayers::Id layer,
                   int depth);
    void ReadStyleAttribute(const HtmlAttributes& attributes, Target target);
    const std::string& Keep(std::string text);
    std::string_view Note(std::string_view text);

    PageCascade& cascade_;
    const SelectorMatcher& selectors_;
    const StyleSheetLoader& load_;
    std::optional<QString> preferredTitle_;
    int files_ = 0;
    qsizetype fileBytes_ = 0;
    std::vector<QUrl> importing_;
    std::deque<std::string> texts_;
};

}  // namespace tavelin::css
