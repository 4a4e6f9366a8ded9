#pragma once

#include <QString>

namespace tavelin {

// Reads the number a settings value starts with: spaces and tabs, an optional sign,
// digits with at most one decimal point. Whatever follows is ignored; a text
// that does not start with a number gives 0.
double LeadingNumber(const QString& text);

}  // namespace tavelin
