// Where the program finds its own files: the help file, the sound module and the shipped category
// files. One rule for the build tree and every install prefix: each lies at a fixed path relative
// to the folder of the running executable, the same relative path in both (the build tree lays its
// output out as an install does: bin/, share/games/gallowby/, lib/games/gallowby/). No absolute
// path of the build is compiled in, so an installed tree can be moved anywhere.
#pragma once

#include <string>

namespace ProgramFiles {

// The folder that holds the running executable (the program folder).
const std::string& ExecutableFolder();

// The read-only data folder: the help file and the shipped categories.
std::string DataFolder();

// The help file in the data folder.
std::string HelpFile();

// The licence's text (GPL-3.0-or-later, with the project's copyright) in the data folder.
std::string LicenceFile();

// The folder of the shipped default category files.
std::string ShippedCategoriesFolder();

// The folder of the animation clips ("<number>.gif", with "<number>@2x.gif" and "<number>@3x.gif"
// for finer screens) in the data folder.
std::string ClipsFolder();

// The folder of the translations (gallowby_<language>.qm) in the data folder.
std::string TranslationsFolder();

// The private folder of the sound module.
std::string ModuleFolder();

} // namespace ProgramFiles
