// A category's puzzles as a plain text file for the desktop: UTF-8, one puzzle a line, as the
// import reads it back. The export goes anywhere the player chooses except over a category file.
#pragma once

#include <string>
#include <vector>

namespace PuzzleExport {

// Each non-empty puzzle followed by LF; no byte-order mark.
std::string Text(const std::vector<std::string>& puzzles);

// True when writing to `target` would write over the category file `categoryFile` (by whatever
// path leads to it, links included) or put a "*.pz" file into `categoryFolder`, which the game
// would take for a category.
bool HitsCategoryFile(const std::string& target, const std::string& categoryFile,
                      const std::string& categoryFolder);

} // namespace PuzzleExport
