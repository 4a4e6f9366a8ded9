#pragma once

namespace tavelin {

class ProfileFile;

// The form in which the tag box holds the colours.
enum class TagForm {
    Body,  // one <body> tag with five attributes
    Css,   // a style sheet of four rules
};

// How the window shows the colours, kept between runs beside them.
struct ViewSettings {
    TagForm tagForm = TagForm::Body;
    bool pageSample = false;  // the page sample window is open

    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// Reads the entries TagForm ("body" or "css") and PageSample ("0" or "1") of
// the section "View". A missing entry, as in a file of an older version, or
// any other value gives the default: the body tag, the sample closed.
ViewSettings LoadViewSettings(const ProfileFile& settings);

// Writes both entries, TagForm first.
void SaveViewSettings(const ViewSettings& view, const ProfileFile& settings);

}  // namespace tavelin
