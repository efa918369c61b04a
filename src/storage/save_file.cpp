#include "storage/save_file.h"

#include <cstring>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/laid_board.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/placement.h"
#include "rules/stone_sheet.h"
#include "storage/byte_order.h"
#include "storage/file_update.h"
#include "storage/level_file.h"
#include "storage/save_check.h"

FileName levelSaveFileName(uint8_t level) {
    return numberedFileName("STG", level, ".DAT");
}

namespace {

constexpr size_t FirstStartLevelOffset = 597;

// Walks the snapshot field by field in file order, either writing the
// fields into the bytes or reading them back; one walk serves both
// directions, so the two can never disagree about the layout.
struct SnapshotWalk {
    uint8_t* bytes;
    size_t at;
    bool writing;

    void raw(void* field, size_t size) {
        if (writing) {
            std::memcpy(bytes + at, field, size);
        } else {
            std::memcpy(field, bytes + at, size);
        }
        at += size;
    }
    void u8(uint8_t& field) { raw(&field, 1); }
    void i16(int16_t& field) {
        if (writing) {
            putInt16(bytes + at, field);
        } else {
            field = getInt16(bytes + at);
        }
        at += 2;
    }
    void u32(uint32_t& field) {
        if (writing) {
            putUint32(bytes + at, field);
        } else {
            field = getUint32(bytes + at);
        }
        at += 4;
    }
    void record(LevelRecord& field) {
        if (writing) {
            encodeLevelRecord(field, bytes + at);
        } else {
            decodeLevelRecord(bytes + at, field);
        }
        at += LevelRecordBytes;
    }
};

void walkSnapshot(SnapshotWalk& walk, GameState& state, LevelRecord& record) {
    walk.u8(state.CurrentLevel);
    walk.raw(state.Board.data(), BoardCellCount);
    walk.raw(state.PlayerBoards[1].data(), BoardCellCount);
    walk.raw(state.PlayerBoards[2].data(), BoardCellCount);
    walk.record(record);
    walk.raw(state.PlayerName, sizeof state.PlayerName);
    walk.u8(state.CurrentPlayer);
    walk.u8(state.PlayerCount);
    walk.u8(state.StartLevel);
    walk.u8(state.HighScoreChanged);
    for (uint8_t& v : state.StonesLeft) walk.u8(v);
    for (uint32_t& v : state.PlayerScore) walk.u32(v);
    for (uint8_t& v : state.FewestStonesLeft) walk.u8(v);
    for (uint32_t& v : state.BestScore) walk.u32(v);
    walk.u8(state.StartLevel);
    walk.u32(state.LastEnteredScore);
    walk.u8(state.PouchPosition);
    walk.u8(state.CurrentStone);
    walk.i16(state.ScratchStoneIndex);
    for (int16_t& v : state.Multiplier) walk.i16(v);
    walk.u32(state.PlacementPoints);
    walk.u32(state.CasePoints);
    for (uint8_t& v : state.PlayerDone) walk.u8(v);
    for (uint8_t& v : state.PlayerPouchPosition) walk.u8(v);
    walk.u8(state.CurrentColour);
    walk.u8(state.CurrentPattern);
    walk.i16(state.StoneSheetX);
    walk.i16(state.StoneSheetY);
    walk.i16(state.CursorCellX);
    walk.i16(state.CursorCellY);
    walk.i16(state.ScratchRowBase);
    walk.i16(state.ScratchColourColumn);
}

bool stonesWithinRange(const StoneId* stones, int count) {
    for (int i = 0; i < count; ++i) {
        if (stones[i] > StoneKinds) return false;
    }
    return true;
}

bool isLevel(uint8_t level) {
    return level >= 1 && level <= LastLevel;
}

// Whether the snapshot is a state that play can be saved in: a one-player
// game (the only kind that saves) with a stone in hand, on a board laid
// from a well-dealt pouch, with figures that the board's placements can
// have earned. Fields that a one-player game never reads (the slots of
// players 0 and 2, the parked boards, the drawing scratch) are only kept
// within the game's tables, and the high-score table is taken as the level
// file would give it.
bool snapshotAddsUp(const GameState& state, const LevelRecord& record) {
    if (state.PlayerCount != 1 || state.CurrentPlayer != 1) return false;
    if (!isLevel(state.CurrentLevel) || !isLevel(state.StartLevel)) return false;
    if (!isValidPouch(record.deal)) return false;

    // The stone in hand: the pouch is not used up while play goes on, and
    // the stone fits somewhere, or play would have ended before the save.
    const int position = state.PouchPosition;
    if (position < OpeningStoneCount || position >= PouchSize) return false;
    const StoneId stone = record.deal[position];
    const SheetPosition picture = stonePicturePosition(stone);
    if (state.CurrentStone != stone || state.CurrentColour != colourOf(stone) ||
        state.CurrentPattern != patternOf(stone) || state.StoneSheetX != picture.x ||
        state.StoneSheetY != picture.y) {
        return false;
    }
    if (!isLaidFromDeal(state.Board, record.deal, position)) return false;
    if (!fitsAnywhere(state.Board, stone)) return false;

    // The player's figures against the stones laid in this attempt.
    const int placements = position - OpeningStoneCount;
    const int multiplier = state.Multiplier[1];
    const uint32_t score = state.PlayerScore[1];
    if (state.StonesLeft[1] != PouchSize - position) return false;
    if (multiplier < 1 || multiplier > placements + 1) return false;
    if (score < lowestScoreWith(multiplier) || score > highestScoreAfter(placements)) return false;
    const uint8_t fewest = state.FewestStonesLeft[1];
    if (fewest > PouchSize - OpeningStoneCount && fewest != PouchSize) return false;

    for (uint8_t parked : state.PlayerPouchPosition) {
        if (parked > PouchSize) return false;
    }
    return stonesWithinRange(state.PlayerBoards[1].data(), BoardCellCount) &&
           stonesWithinRange(state.PlayerBoards[2].data(), BoardCellCount);
}

// A refused save file of the player's is set aside, so that it is kept but
// no longer offered.
bool refuse(const char* name, SaveRefusal reason, SaveRefusal* why) {
    if (reason != SaveRefusal::LevelFileMissing) platformSetAsideDamaged(name);
    if (why != nullptr) *why = reason;
    return false;
}

void terminateName(char* name) {
    if (std::memchr(name, 0, PlayerNameBytes) == nullptr) name[PlayerNameBytes - 1] = 0;
}

}  // namespace

void encodeSaveFile(uint8_t* bytes) {
    SnapshotWalk walk{bytes, 0, true};
    walkSnapshot(walk, Game, CurrentRecord);
    if (Game.PracticeGame == 1) {
        std::memcpy(bytes + PracticeMarkOffset, PracticeMark, sizeof PracticeMark);
    }
}

bool writeSaveFile(const char* name) {
    uint8_t bytes[SaveFileBytes];
    encodeSaveFile(bytes);
    const FileUpdate update;
    return platformWriteFile(name, bytes, sizeof bytes);
}

bool decodeSaveFile(const uint8_t* bytes, GameState& state, LevelRecord& record) {
    uint8_t copy[SaveFileBytes];
    std::memcpy(copy, bytes, sizeof copy);
    GameState loaded = state;
    LevelRecord loadedRecord = record;
    SnapshotWalk walk{copy, 0, false};
    walkSnapshot(walk, loaded, loadedRecord);
    // StartLevel is stored twice; the walk keeps the second copy.
    if (!isLevel(bytes[FirstStartLevelOffset])) return false;
    if (!snapshotAddsUp(loaded, loadedRecord)) return false;
    for (char* playerName : loaded.PlayerName) terminateName(playerName);
    loaded.PracticeGame =
        std::memcmp(bytes + PracticeMarkOffset, PracticeMark, sizeof PracticeMark) == 0 ? 1 : 0;
    if (loaded.PracticeGame == 1) std::memset(loaded.PlayerName[0], 0, PlayerNameBytes);
    state = loaded;
    record = loadedRecord;
    return true;
}

bool readSaveFile(const char* name, SaveRefusal* why) {
    uint8_t bytes[SaveFileBytes];
    long length = platformReadFile(name, 0, bytes, sizeof bytes);
    if (length < 0) {
        if (why != nullptr) *why = SaveRefusal::Missing;
        return false;
    }
    if (length < static_cast<long>(SaveFileBytes)) return refuse(name, SaveRefusal::Damaged, why);
    GameState state = Game;
    LevelRecord saved = CurrentRecord;
    if (!decodeSaveFile(bytes, state, saved)) return refuse(name, SaveRefusal::Damaged, why);
    // The game goes on with the level's record as its file holds it now, so
    // that an old save never brings back an old high-score table.
    LevelRecord levelRecord{};
    const SaveRefusal reason = checkSaveAgainstLevel(state, saved, levelRecord);
    if (reason != SaveRefusal::None) return refuse(name, reason, why);
    Game = state;
    CurrentRecord = levelRecord;
    CurrentRecordLevel = Game.CurrentLevel;
    Game.GameLoadedFlag = 1;
    if (why != nullptr) *why = SaveRefusal::None;
    return true;
}

int16_t readSaveFileLevel(const char* name) {
    uint8_t level = 0;
    if (platformReadFile(name, 0, &level, 1) < 1) return -1;
    return level;
}
