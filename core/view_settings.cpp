#include "core/view_settings.h"

#include "settings/profile_file.h"

namespace tavelin {

namespace {

// A section of its own: "Tavelin" holds the fifteen colour values and
// nothing else.
const QString Section = QStringLiteral("View");
const QString TagFormKey = QStringLiteral("TagForm");
const QString PageSampleKey = QStringLiteral("PageSample");

}  // namespace

ViewSettings LoadViewSettings(const ProfileFile& settings)
{
    ViewSettings view;
    if (settings.ReadSetting(Section, TagFormKey, QString()) == u"css")
        view.tagForm = TagForm::Css;
    view.pageSample = settings.ReadSetting(Section, PageSampleKey, QString()) == u"1";
    return view;
}

void SaveViewSettings(const ViewSettings& view, const ProfileFile& settings)
{
    settings.WriteSetting(Section, TagFormKey,
                          view.tagForm == TagForm::Css ? QStringLiteral("css") : QStringLiteral("body"));
    settings.WriteSetting(Section, PageSampleKey, view.pageSample ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace tavelin
