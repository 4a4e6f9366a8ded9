// Reading a style sheet's syntax. The input is a sheet's bytes, decoded as a
// file is (byte-order mark, @charset, else UTF-8); the first byte also picks
// where the sheet is cut in two. Decoding gives valid UTF-8 ready for the
// tokenizer. Every prelude and value the parser tells is balanced. And the
// sheet cut just after one of its top-level rules and read as two sheets
// tells what the whole sheet tells.
#include "import/css/css_parser.h"
#include "import/css/style_sheet_decoding.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/import/css/recording_visitor.h"

#include <QByteArrayView>

#include <vector>

namespace {

using namespace tavelin;
using namespace tavelin::css;

// Notes where each top-level rule ends, as the parser's offset when it is told.
class CuttingVisitor : public RecordingVisitor {
public:
    explicit CuttingVisitor(const StyleSheetParser& parser) : parser_(parser) { }

    BlockContent AtRule(std::string_view name, ComponentValues prelude, bool hasBlock) override
    {
        const BlockContent content = RecordingVisitor::AtRule(name, prelude, hasBlock);
        if (hasBlock && content != BlockContent::Skip)
            ++depth_;
        else if (depth_ == 0 && !hasBlock)
            ends.push_back(parser_.Offset());
        return content;
    }

    bool StyleRule(ComponentValues prelude) override
    {
        const bool read = RecordingVisitor::StyleRule(prelude);
        depth_ += read ? 1 : 0;
        return read;
    }

    void EndBlock() override
    {
        RecordingVisitor::EndBlock();
        if (--depth_ == 0)
            ends.push_back(parser_.Offset());
    }

    std::vector<std::size_t> ends;

private:
    const StyleSheetParser& parser_;
    int depth_ = 0;
};

std::string EventsOf(std::string_view sheet)
{
    StyleSheetParser parser(sheet);
    RecordingVisitor visitor;
    parser.ParseStyleSheet(visitor);
    return visitor.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text = DecodeStyleSheet(QByteArrayView(data + 1, qsizetype(size - 1)));
    FuzzRequire(QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8(), "a decoded sheet is valid UTF-8");
    FuzzRequire(text.find_first_of(std::string_view("\r\f\0", 3)) == std::string::npos,
                "a decoded sheet has no CR, FF or NUL");

    StyleSheetParser parser(text);
    CuttingVisitor whole(parser);
    parser.ParseStyleSheet(whole);
    FuzzRequire(whole.balanced, "every prelude and value is balanced");

    StyleSheetParser attributeParser(text);
    RecordingVisitor attribute;
    attributeParser.ParseDeclarationList(attribute);
    FuzzRequire(attribute.balanced, "every value in a list of declarations is balanced");

    if (whole.ends.empty())
        return 0;
    const std::size_t cut = whole.ends[data[0] % whole.ends.size()];
    const std::string first = EventsOf(std::string_view(text).substr(0, cut));
    const std::string second = EventsOf(std::string_view(text).substr(cut));
    const std::string joined = first + (first.empty() || second.empty() ? "" : " ") + second;
    FuzzRequire(joined == whole.events, "a sheet cut between top-level rules tells what it tells whole",
                QString::fromStdString("cut at " + std::to_string(cut) + "\n" + joined + "\nwant\n" + whole.events));
    return 0;
}
