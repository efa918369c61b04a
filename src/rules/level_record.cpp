// The level record in memory and the ordering of its high-score table.
#include "rules/level_record.h"

#include <cstring>

// Holds the one level record in memory and moves table entries between its three columns and a
// single value. Sorting goes through that value, so name, score and stones laid travel together.
LevelRecord CurrentRecord{};
uint8_t CurrentRecordLevel = 0;

static const char DefaultEntryName[] = "Kelvarion";

HighScoreEntry highScoreEntry(const LevelRecord& record, int k) {
    HighScoreEntry entry{};
    std::memcpy(entry.name, record.name[k], HighScoreNameBytes);
    entry.score = record.score[k];
    entry.stonesLaid = record.stonesLaid[k];
    return entry;
}

void setHighScoreEntry(LevelRecord& record, int k, const HighScoreEntry& entry) {
    std::memcpy(record.name[k], entry.name, HighScoreNameBytes);
    record.score[k] = entry.score;
    record.stonesLaid[k] = entry.stonesLaid;
}

void setDefaultEntry(LevelRecord& record, int k) {
    std::memcpy(record.name[k], DefaultEntryName, sizeof DefaultEntryName);
    record.score[k] = DefaultEntryScore;
    record.stonesLaid[k] = 0;
}

bool orderHighScores(LevelRecord& record) {
    bool moved = false;
    int k = 0;
    while (k < HighScoreEntryCount - 1) {
        // Equal scores are left alone; exchanging them too would make the loop restart forever.
        if (record.score[k] > record.score[k + 1]) {
            HighScoreEntry lower = highScoreEntry(record, k);
            setHighScoreEntry(record, k, highScoreEntry(record, k + 1));
            setHighScoreEntry(record, k + 1, lower);
            moved = true;
            // The smaller entry now at k may also belong below k - 1: 300, 400, 200 becomes 300,
            // 200, 400, and only the restart brings 200 to the front.
            k = 0;
        } else {
            ++k;
        }
    }
    return moved;
}
