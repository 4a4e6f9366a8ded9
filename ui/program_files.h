#pragma once

#include "settings/profile_file.h"

#include <QString>

namespace tavelin {

// Where the window finds the files that live beside the program.
struct ProgramFiles {
    QString directory;  // the program's real directory
    QString baseName;   // the executable's base name; names the settings file

    static ProgramFiles ForProgram();

    QString ColourTablePath() const;
    QString ReadmePath() const;
    ProfileFile Settings() const;
};

}  // namespace tavelin
