#pragma once

#include <QFont>
#include <QString>

namespace tavelin {

// The proportional Japanese font the window was drawn for, or the closest one
// installed: IPAPGothic, then any font that covers Japanese.
QString JapaneseFontFamily();

// A font of that family; the family is looked up once per process.
QFont JapaneseFont(double pointSize, bool bold = false);

}  // namespace tavelin
