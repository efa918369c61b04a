#include "datagen/levels.h"

#include "datagen/datagen.h"
#include "rules/random.h"
#include "storage/level_file.h"

bool writeLevelFiles() {
    seedRandom(LevelSeed);
    return generateLevelFiles(1, 200);
}
