// Quick mode in play: a click during the bonus panel ends it at once and
// lays no stone; without quick mode the same click is dropped and the panel
// keeps its 2.5 s.
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "support/play_support.h"

namespace {

constexpr uint32_t BonusPanelMs = 2500;
constexpr uint64_t HoldMs = 150;

// What a run saw after the click made during the bonus panel.
struct AfterPanel {
    uint64_t panelStartMs = 0;          // when the panel's pause began
    uint64_t playerSeesMs = 0;          // when play waited for the player again
    bool panelShownAfterClick = false;  // 50 ms after the press
    int pouchPosition = 0;
    int misses = 0;
    int pouchAfterNextLay = 0;  // after one more stone laid as usual
};

// Lays the short grid's first three stones (the third raises the
// multiplier), clicks at `clickMs` over the fourth stone's cell, where a
// placement would count, then lays that stone with a click of its own.
AfterPanel runBonusPanel(bool quick, uint64_t clickMs) {
    PlayFiles files;
    files.quick = quick;
    files.writePictures();
    files.writeLevel(3, gridDeal(shortCells(), 3, 3, StrangerStone));
    const std::vector<Cell> cells = shortCells();

    AfterPanel seen;
    Script script;
    script.layAll({cells.begin(), cells.begin() + 2});
    script.add(moveTo(cells[2].column * 25, cells[2].row * 25)).check([&seen] {
        headlessOnDelay([&seen](uint32_t milliseconds) {
            if (milliseconds != BonusPanelMs) return;
            seen.panelStartMs = headlessVirtualMs();
            headlessOnDelay(nullptr);
        });
    });
    script.add(clickAt(cells[2].column * 25, cells[2].row * 25));
    const Spot next{cells[3].column * 25, cells[3].row * 25};
    if (clickMs != 0) {
        // Held as long as a hand holds a click, past the next frames.
        script.add(at(clickMs - 1, moveTo(next.x, next.y)));
        script.add(at(clickMs, press(1)));
        script.add(at(clickMs + HoldMs, release()));
        script.add(at(clickMs + 50, callback([&seen] {
                          seen.panelShownAfterClick = screenPixel(15, 60) == BonusPanelColour;
                      })));
    }
    script.check([&seen] {
        seen.playerSeesMs = headlessVirtualMs();
        seen.pouchPosition = Game.PouchPosition;
        seen.misses = Game.MissCount;
    });
    script.lay(cells[3]).check([&seen] { seen.pouchAfterNextLay = Game.PouchPosition; });

    EXPECT_EQ(playLevel(files, script, 3, "ANNA").end, RunEnd::ScriptDone);
    headlessOnDelay(nullptr);
    return seen;
}

TEST(QuickMode, AClickEndsTheBonusPanelAtOnceAndLaysNoStone) {
    // Without a click the panel's pause sets the times of the runs below.
    const AfterPanel plain = runBonusPanel(false, 0);
    ASSERT_GT(plain.panelStartMs, 0u);
    ASSERT_GE(plain.playerSeesMs, plain.panelStartMs + BonusPanelMs);

    const uint64_t clickMs = plain.panelStartMs + 1000;

    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick" : "not quick");
        const AfterPanel clicked = runBonusPanel(quick, clickMs);
        ASSERT_EQ(clicked.panelStartMs, plain.panelStartMs);

        EXPECT_EQ(clicked.panelShownAfterClick, !quick);
        if (quick) {
            EXPECT_LT(clicked.playerSeesMs + 1000, plain.playerSeesMs);
        } else {
            EXPECT_EQ(clicked.playerSeesMs, plain.playerSeesMs) << "the click changed nothing";
        }
        // Either way the click neither laid a stone nor counted as a miss,
        // and the next click lays one as usual.
        EXPECT_EQ(clicked.pouchPosition, plain.pouchPosition);
        EXPECT_EQ(clicked.misses, plain.misses);
        EXPECT_EQ(clicked.pouchAfterNextLay, plain.pouchPosition + 1);
    }
}

}  // namespace
