#include "storage/save_check.h"

#include <algorithm>

#include "rules/replay.h"
#include "storage/level_file.h"

SaveRefusal checkSaveAgainstLevel(const GameState& state, const LevelRecord& saved,
                                  LevelRecord& levelRecord) {
    // A save's copy of the record is only what the level held when it was
    // made: the level's own file decides which stones the level deals.
    LevelRecord stored{};
    if (!readLevelRecordOf(state.CurrentLevel, stored)) return SaveRefusal::LevelFileMissing;
    if (!std::equal(saved.deal, saved.deal + PouchSize, stored.deal)) return SaveRefusal::OtherDeal;
    const ReplayedPosition position{&state.Board, stored.deal, state.PouchPosition,
                                    state.PlayerScore[1], state.Multiplier[1]};
    if (!replaysInDealOrder(position)) return SaveRefusal::NotReplayable;
    levelRecord = stored;
    return SaveRefusal::None;
}
