#include "storage/level_file.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "storage/byte_order.h"
#include "storage/file_update.h"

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

// Reads the level file of this name into `record`; false when it cannot be
// read or is refused as damaged (`record` is then unchanged).
static bool readLevelRecord(const char* name, LevelRecord& record) {
    uint8_t bytes[LevelRecordBytes];
    long length = platformReadFile(name, 0, bytes, sizeof bytes);
    if (length < LevelRecordBytes) return false;
    for (int entry = 0; entry < PouchSize; ++entry) {
        StoneId stone = bytes[DealOffset + entry];
        if (stone < 1 || stone > StoneKinds) return false;
    }
    decodeLevelRecord(bytes, record);
    return true;
}

bool readLevelRecordOf(uint8_t level, LevelRecord& record) {
    const FileName name = levelFileName(level);
    // A damaged copy of the player's own would make the level unplayable for
    // good: it is set aside, and the game's pristine copy read instead.
    return readLevelRecord(name.text, record) ||
           (platformSetAsideDamaged(name.text) && readLevelRecord(name.text, record));
}

bool loadLevelRecord(uint8_t level) {
    const bool read = readLevelRecordOf(level, CurrentRecord);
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

// Takes the table of the level's file as it is now into CurrentRecord, so
// that a write keeps the results another copy of the game entered since the
// record was read (or a loaded save brought an older table). A file that
// holds another deal is not this record's: its table is not taken.
static void takeTableFromFile(uint8_t level) {
    if (level != CurrentRecordLevel) return;
    LevelRecord stored{};
    if (!readLevelRecordOf(level, stored)) return;
    if (!std::equal(stored.deal, stored.deal + PouchSize, CurrentRecord.deal)) return;
    std::copy_n(stored.stonesLaid, HighScoreEntryCount, CurrentRecord.stonesLaid);
    std::copy_n(stored.score, HighScoreEntryCount, CurrentRecord.score);
    std::memcpy(CurrentRecord.name, stored.name, sizeof stored.name);
}

bool enterHighScore() {
    // The table is read, changed and written under the lock of the user
    // directory, so that two copies of the game never drop each other's entries.
    const FileUpdate update;
    takeTableFromFile(Game.CurrentLevel);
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
    const FileUpdate update;
    for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
    return saveLevelRecord(Game.CurrentLevel);
}
