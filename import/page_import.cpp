#include "import/page_import.h"

#include "import/css/page_colours_cascade.h"
#include "import/local_style_sheet.h"
#include "import/page_reading.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace tavelin {

namespace {

// Whether any style sheet or style attribute can say something about the
// page's colours. Pages without one keep the colours of their body
// attributes alone, as they always have, without a cascade to compute.
bool HasStyles(const PageStyleSources& sources)
{
    const auto styled = [](const HtmlAttributes& element) { return AttributeValue(element, u"style").has_value(); };
    return !sources.sheets.empty() || styled(sources.htmlAttributes) || styled(sources.bodyAttributes);
}

}  // namespace

PageColourTexts ImportPageColours(QByteArrayView file, const QString& path)
{
    const PageReading reading = ReadHtmlFile(file, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (!HasStyles(reading.styleSources))
        return reading.bodyColours;
    return ComputePageColours(reading.styleSources, LoadLocalStyleSheet);
}

}  // namespace tavelin
