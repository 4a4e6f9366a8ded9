#pragma once

#include <QStringList>
#include <QStringView>

namespace tavelin {

// The lines of text without their line ends. A line ends in CR LF, LF or a
// lone CR, so files from any system read alike; the last line may lack its
// line end, and an empty text has no lines.
QStringList SplitLines(QStringView text);

}  // namespace tavelin
