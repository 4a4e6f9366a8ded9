#pragma once

#include <QString>

namespace tavelin {

// The real directory of the running executable (symbolic links resolved),
// where the program keeps its settings file and finds its data files.
QString ProgramDirectory();

// The executable's file name without its extension, as the system spells it.
QString ProgramBaseName();

}  // namespace tavelin
