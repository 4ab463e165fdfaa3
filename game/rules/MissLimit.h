// The round's one limit: it is lost at the sixth miss. Each miss shows one more part of the figure
// (head, torso, left arm, right arm, left leg, right leg), so the figure has as many parts as a
// round allows misses, and the board's spoken state counts the misses against it.
#pragma once

inline constexpr int kMissLimit = 6;
