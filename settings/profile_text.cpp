#include "settings/profile_text.h"

#include <vector>

namespace tavelin {

namespace {

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct Line {
    qsizetype start = 0;   // first byte of the line
    qsizetype end = 0;     // one past its last byte, line end excluded
    qsizetype next = 0;    // start of the following line
    LineKind kind = LineKind::Other;
    QByteArray name;       // section name or entry key
    QByteArray value;      // entry value
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

Line classify(const QByteArray& content, qsizetype start, qsizetype end, qsizetype next)
{
    Line line{start, end, next, LineKind::Other, {}, {}};
    const QByteArray text = trimBlanks(QByteArrayView(content).sliced(start, end - start));
    if (text.isEmpty()) {
        line.kind = LineKind::Blank;
    } else if (text.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (text.front() == '[') {
        const qsizetype close = text.indexOf(']');
        line.kind = LineKind::Section;
        line.name = trimBlanks(QByteArrayView(text).sliced(1, (close < 0 ? text.size() : close) - 1));
    } else if (const qsizetype eq = text.indexOf('='); eq >= 0) {
        line.kind = LineKind::Entry;
        line.name = trimBlanks(QByteArrayView(text).first(eq));
        line.value = trimBlanks(QByteArrayView(text).sliced(eq + 1));
    }
    return line;
}

std::vector<Line> splitLines(const QByteArray& content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype newline = content.indexOf('\n', start);
        const qsizetype next = newline < 0 ? content.size() : newline + 1;
        qsizetype end = newline < 0 ? content.size() : newline;
        if (end > start && content[end - 1] == '\r')
            --end;
        lines.push_back(classify(content, start, end, next));
        start = next;
    }
    return lines;
}

bool sameName(const QByteArray& stored, const QString& wanted)
{
    return QString::fromUtf8(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

QByteArray lineEndOf(const QByteArray& content)
{
    const qsizetype newline = content.indexOf('\n');
    return newline > 0 && content[newline - 1] == '\r' ? QByteArrayLiteral("\r\n")
                                                       : QByteArrayLiteral("\n");
}

}  // namespace

std::optional<QByteArray> FindProfileValue(const QByteArray& content,
                                           const QString& section, const QString& key)
{
    bool inSection = false;
    for (const Line& line : splitLines(content)) {
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == LineKind::Entry && sameName(line.name, key))
            return line.value;
    }
    return std::nullopt;
}

QByteArray SetProfileValue(const QByteArray& content, const QString& section,
                           const QString& key, const QString& value)
{
    const QByteArray eol = lineEndOf(content);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const std::vector<Line> lines = splitLines(content);

    auto header = lines.begin();
    while (header != lines.end()
           && !(header->kind == LineKind::Section && sameName(header->name, section)))
        ++header;

    if (header == lines.end()) {
        QByteArray result = content;
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += eol;
        return result + '[' + section.toUtf8() + ']' + eol + entry + eol;
    }

    const Line* lastFilled = &*header;
    for (auto it = header + 1; it != lines.end() && it->kind != LineKind::Section; ++it) {
        if (it->kind == LineKind::Entry && sameName(it->name, key)) {
            QByteArray result = content;
            return result.replace(it->start, it->end - it->start, entry);
        }
        if (it->kind != LineKind::Blank)
            lastFilled = &*it;
    }

    QByteArray result = content;
    if (lastFilled->next == lastFilled->end)  // the last line of the file has no line end
        return result.insert(lastFilled->next, eol + entry);
    return result.insert(lastFilled->next, entry + eol);
}

}  // namespace tavelin
