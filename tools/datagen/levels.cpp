// The level set from the table of designed deals.
#include "datagen/levels.h"

#include "platform/platform.h"
#include "rules/level_start.h"
#include "storage/level_file.h"

namespace {

// The shares are stored as whole millionths: 750000 stands for 0.75. The table is filled by
// position, so the order of the fields must match the rows of the included file.
struct DesignedRow {
    int randomMillionths;
    int bestPointsMillionths;
    int lookAheadMillionths;
    int deadliestStoneMillionths;
    int blockedEarlyMillionths;
    StoneId stones[PouchSize];
};

constexpr DesignedRow DesignedDeals[] = {
#include "datagen/designed_deals.inc"
};

}  // namespace

bool keepsPouchRules(const StonePouch& deal) {
    int count[StoneKinds + 1] = {};
    for (StoneId stone : deal) {
        // The range is checked before the stone is used as an index into count.
        if (stone < 1 || stone > StoneKinds) return false;
        ++count[stone];
    }
    for (int stone = 1; stone <= StoneKinds; ++stone) {
        if (count[stone] != 2) return false;
    }
    // One bit per colour: six opening stones can set all six bits only when no colour repeats.
    unsigned colours = 0;
    for (int entry = 0; entry < OpeningStoneCount; ++entry) colours |= 1u << colourOf(deal[entry]);
    return colours == 0x7Eu;  // colours 1..6
}

LevelSet chooseLevelSet() {
    LevelSet set;
    for (const DesignedRow& row : DesignedDeals) {
        ShippedLevel level{};
        for (int entry = 0; entry < PouchSize; ++entry) level.deal[entry] = row.stones[entry];
        // The verdict is not looked at here; writeLevelFiles refuses a set with a deal that was
        // not cleared.
        level.solution = solveDeal(level.deal, CandidateNodeBudget);
        level.randomShare = row.randomMillionths / 1e6;
        level.bestPointsShare = row.bestPointsMillionths / 1e6;
        level.lookAheadShare = row.lookAheadMillionths / 1e6;
        level.randomEnds = {row.deadliestStoneMillionths / 1e6, row.blockedEarlyMillionths / 1e6};
        set.levels.push_back(level);
    }
    return set;
}

bool writeLevelFiles(const LevelSet& set) {
    // Every check runs before the first write, so a set that fails one leaves no files behind.
    if (set.levels.size() != static_cast<size_t>(ShippedLevels)) return false;
    for (const ShippedLevel& level : set.levels) {
        if (!keepsPouchRules(level.deal) || level.solution.verdict != SolveVerdict::Cleared)
            return false;
    }
    bool ok = true;
    for (size_t k = 0; k < set.levels.size(); ++k) {
        LevelRecord record{};
        for (int entry = 0; entry < PouchSize; ++entry) {
            const StoneId stone = set.levels[k].deal[entry];
            record.deal[entry] = stone;
            // Ends at 2 for each stone, as the pouch rules were checked above.
            record.stoneCount[stone] += 1;
        }
        for (int entry = 0; entry < HighScoreEntryCount; ++entry) setDefaultEntry(record, entry);
        uint8_t bytes[LevelRecordBytes];
        encodeLevelRecord(record, bytes);
        const FileName name = levelFileName(static_cast<uint8_t>(k + 1));
        // The write stands before `&& ok`, so one failed file does not keep the others from being
        // tried, while the result stays false.
        ok = platformWriteFile(name.text, bytes, sizeof bytes) && ok;
    }
    return ok;
}

std::string solutionLines(const LevelSet& set) {
    std::string text;
    for (size_t k = 0; k < set.levels.size(); ++k) {
        text += std::to_string(k + 1);
        for (int entry = OpeningStoneCount; entry < PouchSize; ++entry) {
            const int cell = set.levels[k].solution.cells[entry];
            // Cells are numbered column by column, so the quotient is the column and the remainder
            // the row.
            text += ' ' + std::to_string(cell / BoardRows) + ',' + std::to_string(cell % BoardRows);
        }
        text += '\n';
    }
    return text;
}
