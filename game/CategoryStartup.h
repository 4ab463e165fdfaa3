// Startup's filling of the category collection from the category files of its folder. A file that
// cannot be added is skipped and the rest go on; two files whose names differ only in letter case
// give one category (the first in list order) and neither file is touched.
#pragma once

#include <string>

class CCategories;

namespace CategoryStartup {

// Adds one category per "*.pz" file of the collection's program folder, in list order. Returns
// what the player should be told when nothing could be loaded (an unreadable folder, or no
// category files at all), else "". Texts are Windows-1252 bytes.
std::string AddCategoryFiles(CCategories& categories);

} // namespace CategoryStartup
