#include "game/placement_sound.h"

Sound placementSound(const PlacementJudgement& verdict) {
    if (verdict.superscore) return Sound::Superscore;
    if (verdict.placementPoints <= 5) return Sound::LaidLow;      // one neighbour
    if (verdict.placementPoints <= 52) return Sound::LaidMiddle;  // colour and pattern, 3-way
    if (verdict.placementPoints <= 150) return Sound::LaidHigh;   // corner, five patterns
    return Sound::LaidTop;                                        // 4-way combination
}
