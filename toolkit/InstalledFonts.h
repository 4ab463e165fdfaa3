// The families the windows name come from the design (Times New Roman, MS Sans Serif); these give
// the installed family that stands for each.
#pragma once

#include <QString>

namespace InstalledFonts {

// The family to ask Qt for in place of the design's `family`: the family itself where it is
// installed; for "Times New Roman" its metric twin "Liberation Serif" (which the package depends
// on); for "MS Sans Serif", the old interface font, the desktop's own interface font. Asked for a
// family it lacks, Qt has fontconfig sort every font on the system for a fallback, once for each
// style: a tenth of the game's start-up. Any other family is given back unchanged.
QString Family(const QString& family);

} // namespace InstalledFonts
