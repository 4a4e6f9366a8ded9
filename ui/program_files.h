#pragma once

#include "settings/profile_file.h"

#include <QString>

namespace tavelin {

// Where the window finds the files that live beside the program, and where
// its settings are kept.
struct ProgramFiles {
    QString directory;  // the program's real directory
    QString baseName;   // the executable's base name; names the settings file

    static ProgramFiles ForProgram();

    QString ColourTablePath() const;
    QString ReadmePath() const;

    // The settings stay beside the program while its directory, or the
    // settings file there, can be written: a portable copy keeps them with
    // it. Otherwise, as in an installed copy, they are the user's own
    // "tavelin/tavelin.ini" in the XDG configuration directory
    // ($XDG_CONFIG_HOME, else ~/.config), and a settings file beside the
    // program gives the starting values until that file exists. Decided
    // afresh at every call.
    ProfileFile SettingsToLoad() const;
    ProfileFile SettingsToSave() const;

private:
    ProfileFile BesideProgram() const;
    bool SettingsStayBesideProgram() const;
};

}  // namespace tavelin
