// The intro's pace: its two animations last about a second each, and its
// fixed pauses stay as they are.
#include "screens/intro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "platform/headless/headless.h"
#include "support/game_data.h"

namespace {

struct Pause {
    int retraceWaits;  // retrace waits before the pause began
    uint64_t startMs;
    uint32_t ms;
};

}  // namespace

TEST(Intro, EachAnimationLastsAboutASecondBetweenUnchangedPauses) {
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.script = {moveTo(160, 100), clickAt(160, 100)};
    std::vector<Pause> pauses;
    const RunEnd end = runHeadless(config, [&pauses] {
        // Only the intro's own pauses are long; the transitions wait a few
        // milliseconds at a time.
        headlessOnDelay([&pauses](uint32_t ms) {
            if (ms >= 500) pauses.push_back({headlessRetraceWaits(), headlessVirtualMs(), ms});
        });
        loadRawPicture(BoardPage, "KLVKIT1.PIC");
        playIntro();
    });
    EXPECT_EQ(end, RunEnd::Returned);

    ASSERT_EQ(pauses.size(), 5u);
    const uint32_t fixed[5] = {1000, 1700, 2500, 3000, 1000};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pauses[k].ms, fixed[k]) << "pause " << k;
    // Between the first two pauses: the two animations, twelve frames of six
    // retraces each, and nothing else.
    EXPECT_EQ(pauses[1].retraceWaits - pauses[0].retraceWaits, 2 * 12 * 6);
    const uint64_t animationsMs = pauses[1].startMs - (pauses[0].startMs + pauses[0].ms);
    EXPECT_GE(animationsMs, 2u * 900);
    EXPECT_LE(animationsMs, 2u * 1200);
}
