// Startup's filling of the category collection from the category files of its folder. A file that
// cannot be added is skipped and the rest go on; two files whose names differ only in letter case
// give one category (the first in list order) and neither file is touched. The player is told
// which files were left out and why.
#pragma once

#include <string>
#include <vector>

#include "CategoryLibrary.h"

namespace CategoryStartup {

// Removes the stale temporary files of earlier saves, then adds one category per "*.pz" file of
// the collection's folder, in list order. Returns what the player should be told about the folder
// (it cannot be read, it cannot be written, or it holds no category files: for the player's own
// folder, how to get the shipped ones back), then which files were left out or cannot be read and
// why, else "". The text is UTF-8; the folder's part is short enough for the two lines of the
// status line, and gives the folder as Quoted() does.
std::string AddCategoryFiles(CategoryLibrary& categories);

// The path in curly quotes, as the system spells it but with the home folder written "~", so that
// it takes less of the status line.
std::string Quoted(const std::string& path);

// `source`, marked with QT_TRANSLATE_NOOP in the context "CategoryStartup", in the player's
// language with %1, %2 ... replaced by `values` (UTF-8) in one pass, so that a file name holding
// "%2" stays as it is.
std::string Translated(const char* source, const std::vector<std::string>& values = {});

// `lines` one after the other, each pair joined as the player's language joins clauses ("; " in
// English): the French no-break space before ";" too.
std::string Listed(const std::vector<std::string>& lines);

// Why `file` is no category, naming it as the desktop shows it, in the player's language.
std::string SkippedText(const CategoryLibrary::SkippedFile& file);

} // namespace CategoryStartup
