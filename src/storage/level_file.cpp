#include "storage/level_file.h"

#include <cstring>

#include "game/state.h"
#include "platform/platform.h"
#include "rules/level_start.h"
#include "storage/byte_order.h"

LevelRecord CurrentRecord{};

static const char DefaultEntryName[] = "Kelvarion";

FileName levelFileName(uint8_t level) {
    return numberedFileName("STO", level, ".LEV");
}

void encodeLevelRecord(const LevelRecord& record, uint8_t* bytes) {
    std::memcpy(bytes + StoneCountOffset, record.stoneCount, sizeof record.stoneCount);
    bytes[37] = record.reserved37;
    std::memcpy(bytes + DealOffset, record.deal, sizeof record.deal);
    std::memcpy(bytes + 110, record.reserved110, sizeof record.reserved110);
    for (int k = 0; k < HighScoreEntryCount; ++k) {
        putInt16(bytes + StonesLaidOffset + 2 * k, record.stonesLaid[k]);
        putUint32(bytes + ScoreOffset + 4 * k, record.score[k]);
        std::memcpy(bytes + NameOffset + HighScoreNameBytes * k, record.name[k],
                    HighScoreNameBytes);
    }
}

void decodeLevelRecord(const uint8_t* bytes, LevelRecord& record) {
    std::memcpy(record.stoneCount, bytes + StoneCountOffset, sizeof record.stoneCount);
    record.reserved37 = bytes[37];
    std::memcpy(record.deal, bytes + DealOffset, sizeof record.deal);
    std::memcpy(record.reserved110, bytes + 110, sizeof record.reserved110);
    for (int k = 0; k < HighScoreEntryCount; ++k) {
        record.stonesLaid[k] = getInt16(bytes + StonesLaidOffset + 2 * k);
        record.score[k] = getUint32(bytes + ScoreOffset + 4 * k);
        char* name = record.name[k];
        std::memcpy(name, bytes + NameOffset + HighScoreNameBytes * k, HighScoreNameBytes);
        if (std::memchr(name, 0, HighScoreNameBytes) == nullptr) {
            name[HighScoreNameBytes - 1] = 0;
        }
    }
}

HighScoreEntry highScoreEntry(const LevelRecord& record, int k) {
    HighScoreEntry entry{};
    std::memcpy(entry.name, record.name[k], HighScoreNameBytes);
    entry.score = record.score[k];
    entry.stonesLaid = record.stonesLaid[k];
    return entry;
}

void setHighScoreEntry(LevelRecord& record, int k, const HighScoreEntry& entry) {
    std::memcpy(record.name[k], entry.name, HighScoreNameBytes);
    record.score[k] = entry.score;
    record.stonesLaid[k] = entry.stonesLaid;
}

void setDefaultEntry(LevelRecord& record, int k) {
    std::memcpy(record.name[k], DefaultEntryName, sizeof DefaultEntryName);
    record.score[k] = DefaultEntryScore;
    record.stonesLaid[k] = 0;
}

// Reads the level file of this name into CurrentRecord; false when it
// cannot be read or is refused as damaged (CurrentRecord is then unchanged).
static bool readLevelRecord(const char* name) {
    uint8_t bytes[LevelRecordBytes];
    long length = platformReadFile(name, 0, bytes, sizeof bytes);
    if (length < LevelRecordBytes) return false;
    for (int entry = 0; entry < PouchSize; ++entry) {
        StoneId stone = bytes[DealOffset + entry];
        if (stone < 1 || stone > StoneKinds) return false;
    }
    decodeLevelRecord(bytes, CurrentRecord);
    return true;
}

bool loadLevelRecord(uint8_t level) {
    const FileName name = levelFileName(level);
    if (readLevelRecord(name.text)) return true;
    // A damaged copy of the player's own would make the level unplayable for
    // good: it is set aside, and the game's pristine copy read instead.
    return platformSetAsideDamaged(name.text) && readLevelRecord(name.text);
}

bool saveLevelRecord(uint8_t level) {
    uint8_t bytes[LevelRecordBytes];
    encodeLevelRecord(CurrentRecord, bytes);
    return platformWriteFile(levelFileName(level).text, bytes, sizeof bytes);
}

// Copies a zero-terminated name of at most 14 characters; the bytes after
// the zero keep what they held.
static void copyName(char* destination, const char* source) {
    int i = 0;
    for (; i < HighScoreNameBytes - 1 && source[i] != 0; ++i) destination[i] = source[i];
    destination[i] = 0;
}

void enterHighScore() {
    const uint8_t p = Game.CurrentPlayer;
    CurrentRecord.stonesLaid[IntakeSlot] = static_cast<int16_t>(PouchSize - Game.StonesLeft[p]);
    CurrentRecord.score[IntakeSlot] = Game.PlayerScore[p];
    copyName(CurrentRecord.name[IntakeSlot], Game.PlayerName[p]);
    Game.LastEnteredScore = Game.PlayerScore[p];

    // Exchange the first pair out of order and start over, until a pass
    // finds none: a climbing result passes only strictly smaller scores.
    Game.HighScoreChanged = 0;
    int k = 0;
    while (k < HighScoreEntryCount - 1) {
        if (CurrentRecord.score[k] > CurrentRecord.score[k + 1]) {
            HighScoreEntry lower = highScoreEntry(CurrentRecord, k);
            setHighScoreEntry(CurrentRecord, k, highScoreEntry(CurrentRecord, k + 1));
            setHighScoreEntry(CurrentRecord, k + 1, lower);
            Game.HighScoreChanged = 1;
            k = 0;
        } else {
            ++k;
        }
    }
    if (Game.HighScoreChanged == 1) saveLevelRecord(Game.CurrentLevel);
}

void resetHighScores() {
    for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
    saveLevelRecord(Game.CurrentLevel);
}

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
