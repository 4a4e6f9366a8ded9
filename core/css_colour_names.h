#pragma once

#include <QStringView>

namespace tavelin {

// The value line ("#RRGGBB") of one of the 148 named colours of CSS, the
// name matched in any ASCII letter case, or an empty view when name is none
// of them. Browsers know these names in colour attributes, and typed colour
// names fall back on them when the colour table lacks the name.
QStringView CssColourValueLine(QStringView name);

}  // namespace tavelin
