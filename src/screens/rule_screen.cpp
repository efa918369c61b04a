#include "screens/rule_screen.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "rules/stone_sheet.h"
#include "rules/stones.h"
#include "screens/layout.h"
#include "screens/texts.h"
#include "text/font.h"

constexpr int Blinks = 5;
constexpr uint32_t BlinkMs = 400;

// A stone of the examples by colour and pattern (1..6 each); colour 0 is no
// stone.
struct ExampleStone {
    uint8_t colour;
    uint8_t pattern;
};

struct RuleExample {
    // The lying stones left, up, right and down of the middle cell.
    ExampleStone around[4];
    ExampleStone laid;  // blinks in the middle cell
};

// Screen positions of the cells left, up, right, down, and the middle one.
constexpr int16_t AroundX[4] = {50, 75, 100, 75};
constexpr int16_t AroundY[4] = {50, 25, 50, 75};
constexpr int16_t MiddleX = 75;
constexpr int16_t MiddleY = 50;

constexpr ExampleStone None{0, 0};

// Each page shows one case of the placement rule, in rising value; its
// lines are the language's (GameTexts::rulePages).
static constexpr RuleExample RuleExamples[RulePageCount] = {
    {{{2, 1}, None, None, None}, {2, 1}},       {{{2, 1}, None, None, None}, {2, 2}},
    {{{2, 1}, None, None, None}, {3, 1}},       {{{1, 1}, None, {3, 2}, None}, {1, 2}},
    {{{1, 1}, None, None, {3, 2}}, {1, 2}},     {{{1, 1}, {2, 1}, {3, 2}, None}, {3, 1}},
    {{{4, 1}, {2, 1}, {4, 1}, {3, 1}}, {5, 1}}, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {5, 1}},
    {{{2, 1}, {2, 1}, {3, 2}, {5, 1}}, {3, 1}}, {{{1, 1}, {2, 1}, {3, 2}, {5, 1}}, {3, 1}},
};

// Copies the stone's picture from the stone sheet, by colour and pattern,
// into page 5 with colour 0 transparent.
static void drawExampleStone(ExampleStone stone, int16_t x, int16_t y) {
    if (stone.colour == 0) return;
    const SheetPosition picture = sheetPositionOf(stone.colour - 1, stone.pattern - 1);
    blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, ComposePage, x, y);
}

static void showExample(const RuleExample& example, bool withLaidStone) {
    copyPage(BoxPage, ComposePage);
    for (int side = 0; side < 4; ++side) {
        drawExampleStone(example.around[side], AroundX[side], AroundY[side]);
    }
    if (withLaidStone) drawExampleStone(example.laid, MiddleX, MiddleY);
    showPage(ComposePage);
    pauseFor(BlinkMs);
}

// The new stone blinks five times and stays, then the page's lines are
// typed (after the note, when there is one). In quick mode a click draws
// the rest of the page at once. The right button or Escape leaves at any
// time: false when the player left.
static bool showRulePage(const RuleExample& example, const RuleLine (&lines)[RulePageLines],
                         const char* note) {
    const QuickStretch stretch{platformQuickWaits(), true};
    for (int blink = 0; blink < Blinks && !stretch.left(); ++blink) {
        showExample(example, false);
        showExample(example, true);
    }
    if (note != nullptr && !stretch.left()) {
        typeText(note, Centred, RuleAidsNoteY, RuleAidsNoteColour, Transparent);
    }
    for (const RuleLine& line : lines) {
        if (line.text == nullptr || stretch.left()) break;
        typeText(line.text, Centred, line.y, line.colour, Transparent);
    }
    return !stretch.left();
}

void showRules() {
    hidePointer();
    loadPcxPicture(ComposePage, BoxPage, "TAV8.PCX", 0);

    const GameTexts& texts = gameTexts();
    const FocusScope focus{RuleFocus};
    for (int number = 0; number < RulePageCount; ++number) {
        if (!showRulePage(RuleExamples[number], texts.rulePages[number],
                          number == 0 ? texts.ruleAidsNote : nullptr)) {
            return;
        }
        drawText(ScreenPage, texts.ruleGoOnHint, RuleGoOnHint.x, RuleGoOnHint.y, 2, Transparent);
        // The right button alone leaves; any other click goes on, and after
        // the last page leaves too.
        if (waitForClick() == RightButton) return;
    }
}
