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
#pragma once

#include <cstdint>

#include "rules/level_record.h"
#include "storage/file_name.h"

constexpr int LevelRecordBytes = 261;

constexpr int StoneCountOffset = 0;
constexpr int DealOffset = 38;
constexpr int StonesLaidOffset = 114;
constexpr int ScoreOffset = 128;
constexpr int NameOffset = 156;

FileName levelFileName(uint8_t level);

// The 261 file bytes of a record, and back. Decoding ends every name that has
// no zero within its 15 bytes after its first 14 bytes; it checks nothing else.
void encodeLevelRecord(const LevelRecord& record, uint8_t* bytes);
void decodeLevelRecord(const uint8_t* bytes, LevelRecord& record);

// Reads the level's file into CurrentRecord, which then belongs to that
// level (CurrentRecordLevel). A file that cannot be read, is shorter than
// 261 bytes or deals a StoneId outside 1..36 is refused whole: CurrentRecord
// and CurrentRecordLevel keep what they held and the answer is false. A
// refused copy of the player's own is set aside and the data directory's
// copy read in its place.
[[nodiscard]] bool loadLevelRecord(uint8_t level);

// Reads the level's file into `record`, as loadLevelRecord does, without
// touching CurrentRecord: false (and `record` unchanged) when neither the
// player's copy nor the data directory's can be read.
[[nodiscard]] bool readLevelRecordOf(uint8_t level, LevelRecord& record);

// Writes CurrentRecord as the level's file (an atomic replace); false when
// the write failed, leaving the old file whole. A record that does not
// belong to `level` is never written under its name (false, nothing written).
[[nodiscard]] bool saveLevelRecord(uint8_t level);

// Enters the current player's result into the table: the level file's table
// as it is now is taken first (the results another copy of the game entered
// stay), then the result goes into the intake slot and is bubbled up while
// it beats the entry above (strictly); all under the user directory's lock. Sets
// LastEnteredScore and HighScoreChanged; writes the level file of
// CurrentLevel when the table changed. False when that write failed (the
// table stays in memory for this run).
[[nodiscard]] bool enterHighScore();

// All seven entries to the default entry; writes the level file of
// CurrentLevel. False when that write failed.
[[nodiscard]] bool resetHighScores();
