// Saved games: a 672-byte snapshot of the game state and the current level
// record, in a level save file "STG" + level + ".DAT" or the working file
// "STGLAST.DAT". Little-endian, no header, the fields back to back:
//
//   offset   0  CurrentLevel          uint8
//   offset   1  Board                 96 bytes, column by column
//   offset  97  PlayerBoards[1]       96 bytes
//   offset 193  PlayerBoards[2]       96 bytes
//   offset 289  the level record      261 bytes, as in the level file
//   offset 550  PlayerName[0..2]      3 x 15 bytes; PlayerName[0] belongs to
//               no player and is empty, except in a practice game's save:
//               there it holds PracticeMark
//   offset 595  CurrentPlayer         uint8
//   offset 596  PlayerCount           uint8
//   offset 597  StartLevel            uint8
//   offset 598  HighScoreChanged      uint8
//   offset 599  StonesLeft[0..2]      3 x uint8
//   offset 602  PlayerScore[0..2]     3 x uint32
//   offset 614  FewestStonesLeft[0..2] 3 x uint8
//   offset 617  BestScore[0..2]       3 x uint32
//   offset 629  StartLevel            uint8, the same value again
//   offset 630  LastEnteredScore      uint32
//   offset 634  PouchPosition         uint8
//   offset 635  CurrentStone          uint8
//   offset 636  ScratchStoneIndex     int16
//   offset 638  Multiplier[0..2]      3 x int16
//   offset 644  PlacementPoints       uint32
//   offset 648  CasePoints            uint32
//   offset 652  PlayerDone[0..2]      3 x uint8
//   offset 655  PlayerPouchPosition[0..2] 3 x uint8
//   offset 658  CurrentColour         uint8
//   offset 659  CurrentPattern        uint8
//   offset 660  StoneSheetX, StoneSheetY, CursorCellX, CursorCellY,
//               ScratchRowBase, ScratchColourColumn   int16 each
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/level_record.h"
#include "storage/file_name.h"
#include "storage/save_check.h"

constexpr size_t SaveFileBytes = 672;
// The name of no player in a practice game's save: an empty name (its first
// byte 0) followed by this tag, which no name typed in the game leaves there.
constexpr size_t PracticeMarkOffset = 550;
constexpr uint8_t PracticeMark[PlayerNameBytes] = {0,   'P', 'R', 'A', 'C', 'T', 'I', 'C',
                                                   'E', 0,   0,   0,   0,   0,   0};
constexpr const char* WorkingSaveFileName = "STGLAST.DAT";

FileName levelSaveFileName(uint8_t level);

// The 672 bytes of the current game state and CurrentRecord.
void encodeSaveFile(uint8_t* bytes);

// Writes the snapshot to the file (an atomic replace); false when the write
// failed, leaving the old file whole.
[[nodiscard]] bool writeSaveFile(const char* name);

// Decodes the 672 bytes of a snapshot into `state` and `record` when they
// add up to a state that a one-player game can be saved in; else the answer
// is false and both stay exactly as they were. Adding up means:
//   - PlayerCount and CurrentPlayer 1; CurrentLevel and both copies of
//     StartLevel within 1..200;
//   - the deal holds every stone exactly twice, its first six of six colours;
//   - PouchPosition 6..71, CurrentStone the deal's entry there, with its
//     colour, pattern and picture position, and a cell that takes it;
//   - Board holds the opening stones on their cells and the rest of the deal
//     up to PouchPosition, nothing else, no stone beside its twin, every
//     stone joined to an opening stone;
//   - StonesLeft[1] is 72 - PouchPosition; Multiplier[1] 1..(placements + 1)
//     and PlayerScore[1] within what that many placements can score with
//     that multiplier; FewestStonesLeft[1] 0..66 or 72;
//   - the parked boards hold no StoneId above 36, no PlayerPouchPosition
//     lies above 72.
// Names without a zero within their 15 bytes are read as their first 14
// bytes; the high-score table is taken as it is. PracticeGame is 1 when the
// file holds PracticeMark (and PlayerName[0] is then empty), else 0.
[[nodiscard]] bool decodeSaveFile(const uint8_t* bytes, GameState& state, LevelRecord& record);

// Reads a snapshot back into the game state and sets GameLoadedFlag to 1;
// CurrentRecord becomes the record of the save's level as its file holds it
// now (the save's own copy of the table is older). A file that cannot be
// read, is shorter than 672 bytes, does not add up (above), holds another
// deal than its level's file or a board that does not replay
// (save_check.h) is refused whole: the answer is false, `why` (if given)
// tells the reason, the game state, CurrentRecord and GameLoadedFlag stay
// exactly as they were, and a file of the player's is set aside (but not
// for want of its level's file).
[[nodiscard]] bool readSaveFile(const char* name, SaveRefusal* why = nullptr);

// The level a save file was made at (its first byte), or -1 when the file
// cannot be read or is empty.
int16_t readSaveFileLevel(const char* name);
