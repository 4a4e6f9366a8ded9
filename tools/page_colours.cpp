// The five colours an import takes from HTML pages: for each file named on
// the command line, one line of JSON, {"file": path, "rgb": [five colours]},
// each colour [r, g, b] or null where the page sets none, in category order
// (bgcolor, text, link, alink, vlink). Colour names are read without a
// colour table, as a browser reads them. compare_page_colours.py sets these
// beside what the browser shows.
#include "core/colour_table.h"
#include "core/colour_text.h"
#include "core/user_text_file.h"
#include "import/page_import.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace tavelin;
    QCoreApplication app(argc, argv);
    const ColourTable noTable;
    int status = 0;
    for (const QString& path : app.arguments().mid(1)) {
        const std::optional<QByteArray> page = ReadUserFile(path);
        if (!page) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            status = 1;
            continue;
        }
        const PageColourTexts texts = ImportPageColours(*page, path);
        QJsonArray colours;
        for (const std::optional<QString>& text : texts) {
            const std::optional<Channels> channels = text ? ReadPageColour(*text, noTable) : std::nullopt;
            colours.append(channels ? QJsonValue(QJsonArray{(*channels)[0], (*channels)[1], (*channels)[2]})
                                    : QJsonValue());
        }
        const QJsonObject line{{"file", path}, {"rgb", colours}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    return status;
}
