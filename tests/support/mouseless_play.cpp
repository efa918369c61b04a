/*
 * Plays the game by keyboard or pad in a script, and checks on the screen what such play shows.
 * CellWalk turns a target cell into key or button presses while keeping its own idea of where the
 * stone is; it never asks the program, so its steps must match how the program moves. The expect
 * functions are meant to run while the program waits, and compare both its state and the pixels of
 * the screen.
 */
#include "support/mouseless_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "gfx/pages.h"
#include "input/focus_frame.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/stones.h"
#include "screens/target_frame.h"
#include "support/temp_dir.h"

// A key without a character is sent as a 0 followed by its scan code, as DOS keyboard input
// reports such keys.
ScriptAction keyPress(KeyCode key) {
    if (key.character != 0) return typeKeys({key.character});
    return typeKeys({0, key.scanCode});
}

Script& pressKeys(Script& script, std::initializer_list<KeyCode> keys) {
    // The pause after each press holds the next one back until the program has waited for input
    // again.
    for (const KeyCode key : keys) script.add(keyPress(key)).pause();
    return script;
}

Script& pressPad(Script& script, std::initializer_list<PadButton> buttons) {
    // Given a single button, ::pressPad picks the overload that makes the action, not this
    // function, which takes a list.
    for (const PadButton button : buttons) script.add(::pressPad(button)).pause();
    return script;
}

namespace {

constexpr int LastColumn = BoardColumns - 1;
constexpr int LastRow = BoardRows - 1;

}  // namespace

// Moves columns first, then rows. With keys from (0, 0) to (11, 5) it presses End once and Down
// five times; the pad, which has no jump for columns here, presses Right eleven times instead.
void CellWalk::walkTo(Script& script, Cell cell) {
    auto step = [&](KeyCode key, PadButton button) {
        if (pad) {
            pressPad(script, {button});
        } else {
            pressKeys(script, {key});
        }
    };
    // With the position unknown, it goes to the top left corner, which is reached from anywhere:
    // LastColumn presses of Left are enough from any column.
    if (lost) {
        if (pad) {
            pressPad(script, {PadButton::RightShoulder});
            for (int k = 0; k < LastColumn; ++k) pressPad(script, {PadButton::Left});
        } else {
            pressKeys(script, {HomeKey, PageUpKey});
        }
        at = {0, 0};
        lost = false;
    }
    // A key to the edge where one is at hand, else one step at a time.
    if (!pad && cell.column == 0 && at.column > 1) {
        step(HomeKey, PadButton::Left);
        at.column = 0;
    } else if (!pad && cell.column == LastColumn && at.column < LastColumn - 1) {
        step(EndKey, PadButton::Right);
        at.column = LastColumn;
    }
    if (cell.row == 0 && at.row > 1) {
        step(PageUpKey, PadButton::RightShoulder);
        at.row = 0;
    } else if (cell.row == LastRow && at.row < LastRow - 1) {
        step(PageDownKey, PadButton::LeftShoulder);
        at.row = LastRow;
    }
    // After a jump the position already equals the target, so the loop for that direction does
    // nothing.
    for (; at.column < cell.column; ++at.column) step(RightKey, PadButton::Right);
    for (; at.column > cell.column; --at.column) step(LeftKey, PadButton::Left);
    for (; at.row < cell.row; ++at.row) step(DownKey, PadButton::Down);
    for (; at.row > cell.row; --at.row) step(UpKey, PadButton::Up);
}

void CellWalk::lay(Script& script, Cell cell) {
    walkTo(script, cell);
    if (pad) {
        pressPad(script, {PadButton::A});
    } else {
        // Return and Space take turns, starting with Return, so that a game of more than one stone
        // uses both keys.
        pressKeys(script, {laid % 2 == 0 ? ReturnKey : SpaceKey});
    }
    ++laid;
    // The position is not followed beyond the laying, so the next walk starts from the corner
    // again.
    lost = true;
}

// Adds the offset of the target point before dividing. With offsets of 6 and 8 and cells of 25,
// the spot (56, 79) gives 62 / 25 = 2 and 87 / 25 = 3.
Cell cellUnder(Spot spot) {
    return {(spot.x + TargetOffsetX) / CellSize, (spot.y + TargetOffsetY) / CellSize};
}

namespace {

uint8_t screenAt(int x, int y) {
    return platformScreen()[y * ScreenWidth + x];
}

// True when every pixel of the ring that lies on the screen has the colour.
bool ringIs(int left, int top, int right, int bottom, uint8_t colour) {
    auto is = [colour](int x, int y) {
        // Points off the screen count as matching, so a frame round a zone at the screen's edge
        // passes on its visible part. The range tests must come before screenAt, which does none.
        return x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight || screenAt(x, y) == colour;
    };
    for (int x = left; x <= right; ++x) {
        if (!is(x, top) || !is(x, bottom)) return false;
    }
    for (int y = top; y <= bottom; ++y) {
        if (!is(left, y) || !is(right, y)) return false;
    }
    return true;
}

// The ring of pixels `out` pixels outside the zone.
bool ringOutside(const Zone& zone, int out, uint8_t colour) {
    // With `out` 0 this is the zone's own outermost pixels, as right and bottom belong to the
    // zone.
    return ringIs(zone.left - out, zone.top - out, zone.right + out, zone.bottom + out, colour);
}

}  // namespace

bool frameDrawnAround(const Zone& zone, int width) {
    if (width == ThinFocusFrame) {
        return ringOutside(zone, 1, FocusFrameLight) && ringOutside(zone, 0, FocusFrameDark);
    }
    // From outside in: one dark ring, two light, one dark. For a zone with left 10, columns 7 to
    // 10 are dark, light, light, dark.
    return ringOutside(zone, 3, FocusFrameDark) && ringOutside(zone, 2, FocusFrameLight) &&
           ringOutside(zone, 1, FocusFrameLight) && ringOutside(zone, 0, FocusFrameDark);
}

void expectFramed(const FocusPlan& plan, const Zone& zone, Spot spot) {
    const int framed = framedZone();
    // A failed ASSERT leaves only this function; the two here keep the index within plan.zones for
    // the lines below.
    ASSERT_GE(framed, 0) << "no focus frame";
    ASSERT_LT(framed, plan.zoneCount);
    const Zone& shown = plan.zones[framed];
    EXPECT_TRUE(shown.left == zone.left && shown.top == zone.top && shown.right == zone.right &&
                shown.bottom == zone.bottom)
        << "framed: " << shown.left << "," << shown.top << " " << shown.right << ","
        << shown.bottom;
    EXPECT_TRUE(zone.contains(spot.x, spot.y));
    // Round the button as its picture draws it, where that is larger.
    EXPECT_TRUE(
        frameDrawnAround(plan.frames != nullptr ? plan.frames[framed] : zone, plan.frameWidth));
}

// Checks both the program's record and the pixels, so a frame left on the screen after its zone
// was given up is noticed.
void expectNoFrame(const Zone& zone) {
    EXPECT_EQ(framedZone(), -1);
    EXPECT_FALSE(frameDrawnAround(zone));
}

void expectStoneOn(Cell cell) {
    EXPECT_EQ(Game.CursorColumn, cell.column);
    EXPECT_EQ(Game.CursorRow, cell.row);
    const uint8_t* sheet = surfaceOf(SheetPage);
    const int left = cell.column * CellSize;
    const int top = cell.row * CellSize;
    int wrong = 0;
    for (int dy = 0; dy < CellSize; ++dy) {
        for (int dx = 0; dx < CellSize; ++dx) {
            const uint8_t stone =
                sheet[(Game.StoneSheetY + dy) * SurfaceWidth + Game.StoneSheetX + dx];
            // The distance to the nearest edge of the cell: 0 on the outermost pixels, so dx = 1,
            // dy = 5 lies on ring 1.
            const int ring =
                std::min(std::min(dx, dy), std::min(CellSize - 1 - dx, CellSize - 1 - dy));
            uint8_t expected = stone;
            // Sheet pixels of 0 are see-through: there the target frame shows on rings 0 to 2 as
            // dark, light, dark. Elsewhere the stone covers the frame.
            if (stone == 0 && (ring == 0 || ring == 2)) expected = TargetFrameDark;
            if (stone == 0 && ring == 1) expected = TargetFrameLight;
            if (stone == 0 && ring > 2) continue;  // the board shows through
            // Counted rather than reported one by one, so a misplaced stone gives a single
            // failure.
            if (screenAt(left + dx, top + dy) != expected) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the stone in hand off cell " << cell.column << ","
                        << cell.row;
}

std::map<std::string, std::vector<unsigned char>> filesIn(const std::string& dir) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The lock file that copies of the game share holds no data.
        if (entry.path().filename() == ".steine.lock") continue;
        // Keyed by bare file name, so the contents of two folders can be compared directly.
        files[entry.path().filename().string()] = readBytes(entry.path().string());
    }
    return files;
}
