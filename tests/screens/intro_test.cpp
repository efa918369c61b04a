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

// The intro with a click at `clickMs` (0: none) before the one that ends it:
// the fixed pauses begun, and when it ended.
struct IntroRun {
    std::vector<uint32_t> pauses;
    uint64_t endMs = 0;
};

IntroRun runIntro(bool skip, uint64_t clickMs) {
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.introSkip = skip;
    if (clickMs != 0) config.script.push_back(at(clickMs, clickAt(160, 100)));
    config.script.push_back(moveTo(160, 100));
    config.script.push_back(clickAt(160, 100));
    IntroRun run;
    const RunEnd end = runHeadless(config, [&run] {
        // A pause goes on after an event in it with what is left (all of it
        // for an event at its start); only the fixed ones are counted, once.
        headlessOnDelay([&run](uint32_t ms) {
            const bool fixed = ms == 1000 || ms == 1700 || ms == 2500 || ms == 3000;
            if (fixed && (run.pauses.empty() || run.pauses.back() != ms)) run.pauses.push_back(ms);
        });
        loadRawPicture(BoardPage, "KLVKIT1.PIC");
        playIntro();
        run.endMs = headlessVirtualMs();
    });
    headlessOnDelay(nullptr);
    EXPECT_EQ(end, RunEnd::Returned);
    return run;
}

// A click during an intro picture ends that picture's pauses when the player
// lets the intro be skipped (the default): the next picture comes at once
// and keeps its own pauses. With the skip off, the click is dropped and the
// intro keeps its pace.
TEST(Intro, AClickSkipsOnePictureUnlessTheSkipIsOff) {
    const uint64_t whole = runIntro(true, 0).endMs;
    struct Case {
        const char* name;
        bool skip;
        uint64_t clickMs;
        std::vector<uint32_t> pauses;
        uint64_t savedAtLeastMs;
        uint64_t savedAtMostMs;
    };
    const Case cases[] = {
        // The band's animations and the 1700 ms after them go.
        {"during the band", true, 300, {1000, 2500, 3000, 1000}, 4000, 4700},
        // The maker's 2500 ms are cut short; the pictures after it keep theirs.
        {"during the maker's picture", true, 5500, {1000, 1700, 2500, 3000, 1000}, 500, 2500},
        {"with the skip off", false, 300, {1000, 1700, 2500, 3000, 1000}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntroRun run = runIntro(c.skip, c.clickMs);
        EXPECT_EQ(run.pauses, c.pauses);
        EXPECT_GE(whole - run.endMs, c.savedAtLeastMs);
        EXPECT_LE(whole - run.endMs, c.savedAtMostMs);
    }
}
