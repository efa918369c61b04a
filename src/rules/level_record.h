// A level's record: the counts of its stones, its deal and its high-score
// table of seven entries, the way the level file stores them. The table is
// kept in ascending order of score: entry 6 is the best, entry 0 the intake
// slot that takes every new result and is never shown.
#pragma once

#include <cstdint>

#include "rules/stones.h"

constexpr int HighScoreEntryCount = 7;
constexpr int IntakeSlot = 0;
constexpr int BestEntry = 6;
constexpr int HighScoreNameBytes = 15;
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

// The level CurrentRecord belongs to: the level whose file it was read from,
// or whose saved game brought it. 0 when it belongs to no level (at program
// start, or after a level's file could not be read): such a record is never
// written as a level's file, and its level cannot be played.
extern uint8_t CurrentRecordLevel;

// Entry k (0..6) of a record as one value, and back.
HighScoreEntry highScoreEntry(const LevelRecord& record, int k);
void setHighScoreEntry(LevelRecord& record, int k, const HighScoreEntry& entry);

// Entry k := "Kelvarion", score 200, no stones laid. Only the nine letters and
// their zero are written; the rest of the name field keeps what it held.
void setDefaultEntry(LevelRecord& record, int k);

// Puts the intake slot in its place: exchanges the first pair out of order
// and starts over, until a pass finds none, so a climbing result passes only
// strictly smaller scores. True when any entry moved.
bool orderHighScores(LevelRecord& record);
