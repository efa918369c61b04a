#include "datagen/levels.h"

#include <cstring>

#include "datagen/datagen.h"
#include "rules/level_start.h"
#include "rules/random.h"
#include "storage/level_file.h"

bool generateLevelFiles(uint8_t firstLevel, uint8_t lastLevel) {
    bool allWritten = true;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        std::memset(CurrentRecord.stoneCount, 0, sizeof CurrentRecord.stoneCount);
        CurrentRecord.reserved37 = 0;
        std::memset(CurrentRecord.deal, 0, sizeof CurrentRecord.deal);
        std::memset(CurrentRecord.reserved110, 0, sizeof CurrentRecord.reserved110);
        dealStones(CurrentRecord.deal, CurrentRecord.stoneCount);
        for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
        if (!saveLevelRecord(static_cast<uint8_t>(level))) allWritten = false;
    }
    return allWritten;
}

bool writeLevelFiles() {
    seedRandom(LevelSeed);
    return generateLevelFiles(1, 200);
}
