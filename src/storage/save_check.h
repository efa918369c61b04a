// Whether a saved game may be played on: its stones are those of the level
// it names, as that level's file holds them now, and its board is a
// position that play can reach, laid again stone by stone through the rules.
#pragma once

#include <cstdint>

#include "rules/game_state.h"
#include "rules/level_record.h"

// Why a save file was not loaded, for the player's notice.
enum class SaveRefusal : uint8_t {
    None,              // it loaded
    Missing,           // there is no such file, or it cannot be opened
    Damaged,           // short, or its figures do not add up (it is set aside)
    LevelFileMissing,  // the level it names has no readable file (the save stays)
    OtherDeal,         // its stones are not those of the level it names (set aside)
    NotReplayable,     // its board cannot be laid in the deal's order (set aside)
};

// Checks a snapshot that adds up (decodeSaveFile) against the file of its
// level and replays its board. On None, `levelRecord` holds that file's
// record as read now: its deal is the save's, and its table is the one
// the game goes on with.
[[nodiscard]] SaveRefusal checkSaveAgainstLevel(const GameState& state, const LevelRecord& saved,
                                                LevelRecord& levelRecord);
