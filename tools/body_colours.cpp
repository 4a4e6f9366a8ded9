// What an import reads from HTML pages: for each file named on the command
// line, one line of JSON with the value of each colour attribute of its body
// (attributes the page does not set are left out). compare_with_browser.sh
// sets this beside what a browser makes of the same files.
#include "core/user_text_file.h"
#include "import/page_reading.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace tavelin;
    QCoreApplication app(argc, argv);
    int status = 0;
    for (const QString& path : app.arguments().mid(1)) {
        const std::optional<QByteArray> page = ReadUserFile(path);
        if (!page) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            status = 1;
            continue;
        }
        const PageColourTexts values = ReadBodyColoursOfHtmlFile(*page);
        QJsonObject attributes;
        for (int category = 0; category < CategoryCount; ++category) {
            if (values[category])
                attributes.insert(attributeNames[category], *values[category]);
        }
        std::printf("%s\n", QJsonDocument(attributes).toJson(QJsonDocument::Compact).constData());
    }
    return status;
}
