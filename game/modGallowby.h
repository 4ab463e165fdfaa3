// The objects the whole program shares for its run: the category collection and the jukebox
// (created on first use, over the category folder), the random source seeded from the clock, the
// win animation and the category editor's selection. The score counters and the solve dialog's
// cancel flag belong to the round (Round), which the main window owns for the whole run.
#pragma once

#include <memory>
#include <string>

class AnimationClip;
class CategoryLibrary;
class Jukebox;
class RandomSource;

namespace modGallowby {

// The folder the category collection reads and writes: the player's own folder unless the
// command line named another. The collection takes it at its first use.
void SetCategoryFolder(std::string folder);
const std::string& CategoryFolder();

// Seeded once from the clock, so that each run draws a different sequence of puzzles.
RandomSource& Random();

CategoryLibrary& gCategories();
Jukebox& gJukebox();

// Plays the win clip from a win until the next New Game.
extern std::unique_ptr<AnimationClip> winAnimation;

// The plain name of the category selected in the category editor.
extern std::string EditCategoryName;

} // namespace modGallowby
