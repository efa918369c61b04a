// What a stone laid sounds like: higher the more it scores, and a fanfare
// of its own for a superscore.
#pragma once

#include "platform/platform.h"
#include "rules/placement.h"

// The sound of a placement judged accepted.
Sound placementSound(const PlacementJudgement& verdict);
