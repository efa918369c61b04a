#include "storage/level_file.h"

#include <cstring>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "storage/byte_order.h"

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
    // A damaged copy of the player's own would make the level unplayable for
    // good: it is set aside, and the game's pristine copy read instead.
    const bool read = readLevelRecord(name.text) ||
                      (platformSetAsideDamaged(name.text) && readLevelRecord(name.text));
    if (read) CurrentRecordLevel = level;
    return read;
}

bool saveLevelRecord(uint8_t level) {
    // Another level's deal under this level's name would stay there for good.
    if (level != CurrentRecordLevel) return false;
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

bool enterHighScore() {
    const uint8_t p = Game.CurrentPlayer;
    CurrentRecord.stonesLaid[IntakeSlot] = static_cast<int16_t>(PouchSize - Game.StonesLeft[p]);
    CurrentRecord.score[IntakeSlot] = Game.PlayerScore[p];
    copyName(CurrentRecord.name[IntakeSlot], Game.PlayerName[p]);
    Game.LastEnteredScore = Game.PlayerScore[p];

    Game.HighScoreChanged = orderHighScores(CurrentRecord) ? 1 : 0;
    // A table that cannot be written stays in memory for this run.
    return Game.HighScoreChanged == 0 || saveLevelRecord(Game.CurrentLevel);
}

bool resetHighScores() {
    for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
    return saveLevelRecord(Game.CurrentLevel);
}
