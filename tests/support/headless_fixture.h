// The shared fixture of the tests that call the game's operations directly:
// a headless platform whose user directory is a fresh temporary folder, and
// a clean game state and level record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/level_record.h"
#include "support/temp_dir.h"

struct HeadlessTest : ::testing::Test {
    TempDir user;
    void SetUp() override {
        HeadlessConfig config;
        config.userDir = user.path;
        startHeadless(config);
        resetGameState();
        CurrentRecord = LevelRecord{};
        CurrentRecordLevel = 0;
    }
    std::vector<unsigned char> fileBytes(const char* name) const {
        return readBytes(user.file(name));
    }
};

inline uint32_t littleEndian32(const std::vector<unsigned char>& bytes, size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

inline int16_t littleEndian16(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}
