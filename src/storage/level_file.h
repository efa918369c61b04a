// The level file: one per level, "STO" + level + ".LEV", 261 bytes holding
// the level's deal and its high-score table of seven entries.
//
// File layout, little-endian, no header:
//   offset   0, 37 bytes   stoneCount: how often each StoneId 0..36 is in the deal
//   offset  37,  1 byte    reserved (0)
//   offset  38, 72 bytes   deal: the StoneIds 1..36 in dealing order
//   offset 110,  4 bytes   reserved (0)
//   offset 114, 7 x int16  stonesLaid of entries 0..6
//   offset 128, 7 x uint32 score of entries 0..6
//   offset 156, 7 x 15     name of entries 0..6, zero-terminated
// The table is kept in ascending order of score: entry 6 is the best, entry
// 0 the intake slot that takes every new result and is never shown.
#pragma once

#include <cstdint>

#include "rules/stones.h"
#include "storage/file_name.h"

constexpr int LevelRecordBytes = 261;
constexpr int HighScoreEntryCount = 7;
constexpr int IntakeSlot = 0;
constexpr int BestEntry = 6;
constexpr int HighScoreNameBytes = 15;

constexpr int StoneCountOffset = 0;
constexpr int DealOffset = 38;
constexpr int StonesLaidOffset = 114;
constexpr int ScoreOffset = 128;
constexpr int NameOffset = 156;

constexpr uint32_t DefaultEntryScore = 200;

struct HighScoreEntry {
    char name[HighScoreNameBytes];
    uint32_t score;
    int16_t stonesLaid;  // stones on the board when the result was entered
};

// The record in memory, field for field as in the file; the table is kept as
// three columns, as stored.
struct LevelRecord {
    uint8_t stoneCount[StoneKinds + 1];
    uint8_t reserved37;
    StoneId deal[PouchSize];
    uint8_t reserved110[4];
    int16_t stonesLaid[HighScoreEntryCount];
    uint32_t score[HighScoreEntryCount];
    char name[HighScoreEntryCount][HighScoreNameBytes];
};

// The record of the current level: the only one in memory. All zeros at
// program start.
extern LevelRecord CurrentRecord;

FileName levelFileName(uint8_t level);

// The 261 file bytes of a record, and back. Decoding ends every name that has
// no zero within its 15 bytes after its first 14 bytes; it checks nothing else.
void encodeLevelRecord(const LevelRecord& record, uint8_t* bytes);
void decodeLevelRecord(const uint8_t* bytes, LevelRecord& record);

// Entry k (0..6) of a record as one value, and back.
HighScoreEntry highScoreEntry(const LevelRecord& record, int k);
void setHighScoreEntry(LevelRecord& record, int k, const HighScoreEntry& entry);

// Entry k := "Kelvarion", score 200, no stones laid. Only the nine letters and
// their zero are written; the rest of the name field keeps what it held.
void setDefaultEntry(LevelRecord& record, int k);

// Reads the level's file into CurrentRecord. A file that cannot be read, is
// shorter than 261 bytes or deals a StoneId outside 1..36 is refused whole:
// CurrentRecord keeps its content and the answer is false.
bool loadLevelRecord(uint8_t level);

// Writes CurrentRecord as the level's file (an atomic replace); false when
// the write failed, leaving the old file whole.
bool saveLevelRecord(uint8_t level);

// Enters the current player's result into the table: into the intake slot,
// then bubbled up while it beats the entry above (strictly). Sets
// LastEnteredScore and HighScoreChanged; writes the level file of
// CurrentLevel when the table changed.
void enterHighScore();

// All seven entries to the default entry; writes the level file of CurrentLevel.
void resetHighScores();

// Deals and writes the level files of firstLevel..lastLevel (none when
// firstLevel > lastLevel), each with a fresh random deal and a default table,
// built in CurrentRecord. False when any file could not be written.
bool generateLevelFiles(uint8_t firstLevel, uint8_t lastLevel);
