#include "screens/rule_screen.h"

#include <cstdint>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "rules/stone_sheet.h"
#include "rules/stones.h"
#include "screens/layout.h"
#include "text/font.h"

constexpr int Blinks = 5;
constexpr uint32_t BlinkMs = 400;
constexpr int RulePageCount = 10;

// A stone of the examples by colour and pattern (1..6 each); colour 0 is no
// stone.
struct ExampleStone {
    uint8_t colour;
    uint8_t pattern;
};

// A line of explanation: at ruleLineY(n) in RuleLines, or the line of the
// highest score at RuleMaximumLine.
struct RuleLine {
    int16_t y;
    uint8_t colour;
    const char* text;
};

struct RulePage {
    // The lying stones left, up, right and down of the middle cell.
    ExampleStone around[4];
    ExampleStone laid;  // blinks in the middle cell
    RuleLine lines[7];  // up to the first line without text
};

// Screen positions of the cells left, up, right, down, and the middle one.
constexpr int16_t AroundX[4] = {50, 75, 100, 75};
constexpr int16_t AroundY[4] = {50, 25, 50, 75};
constexpr int16_t MiddleX = 75;
constexpr int16_t MiddleY = 50;

constexpr ExampleStone None{0, 0};

// Each page shows one case of the placement rule, in rising value.
static constexpr RulePage RulePages[RulePageCount] = {
    {{{2, 1}, None, None, None},
     {2, 1},
     {{ruleLineY(3), 31, "GLEICHES MUSTER & GLEICHE FARBE"},
      {ruleLineY(4), 31, "ABLEGEN  -->  NICHT ERLAUBT!"}}},
    {{{2, 1}, None, None, None},
     {2, 2},
     {{ruleLineY(3), 31, "GLEICHE FARBEN & UNTERSCHIEDLICHE MUSTER"},
      {ruleLineY(4), 31, "ABLEGEN  --> ERLAUBT!    BONUS 2 PUNKTE"}}},
    {{{2, 1}, None, None, None},
     {3, 1},
     {{ruleLineY(3), 31, "GLEICHES MUSTER & UNTERSCHIEDLICHE FARBE"},
      {ruleLineY(4), 31, "ABLEGEN  --> ERLAUBT!    BONUS 5 PUNKTE MAL MULTI"}}},
    {{{1, 1}, None, {3, 2}, None},
     {1, 2},
     {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & EINMAL GLEICHES MUSTER"},
      {ruleLineY(4), 31, "BONUS 8 PUNKTE MAL MULTI"}}},
    {{{1, 1}, None, None, {3, 2}},
     {1, 2},
     {{ruleLineY(2), 12, "AN STEINE ANLEGEN"},
      {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & EINMAL GLEICHES MUSTER"},
      {ruleLineY(4), 31, "BONUS 8 PUNKTE MAL MULTI"}}},
    {{{1, 1}, {2, 1}, {3, 2}, None},
     {3, 1},
     {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & DREIMAL GLEICHES MUSTER BEI"},
      {ruleLineY(4), 31, "UNTERSCHIEDLICHEN FARBEN"},
      {ruleLineY(5), 12, "3er KOMBI BONUS 52 PUNKTE MAL MULTI"}}},
    {{{4, 1}, {2, 1}, {4, 1}, {3, 1}},
     {5, 1},
     {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(3), 31, "F\x9aNF GLEICHE MUSTER MIT EVENTUELL"},
      {ruleLineY(4), 31, "GLEICHEN FARBEN"},
      {ruleLineY(5), 12, "EINFACHERE KOMBI BONUS 90 MAL MULTI"}}},
    {{{1, 1}, {2, 1}, {3, 1}, {4, 1}},
     {5, 1},
     {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(3), 31, "F\x9aNF GLEICHE MUSTER MIT"},
      {ruleLineY(4), 31, "UNTERSCHIEDLICHEN FARBEN"},
      {ruleLineY(5), 12, "EINFACHERE KOMBI BONUS 150 MAL MULTI"}}},
    {{{2, 1}, {2, 1}, {3, 2}, {5, 1}},
     {3, 1},
     {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(3), 31, "EINE GLEICHE FARBE BEI UNTERSCHIEDLICHEM MUSTER"},
      {ruleLineY(4), 31, "& VIER GLEICHE MUSTER"},
      {ruleLineY(5), 12, "4er KOMBI BONUS 850 MAL MULTI"}}},
    {{{1, 1}, {2, 1}, {3, 2}, {5, 1}},
     {3, 1},
     {{ruleLineY(0), 12, "ZWISCHEN STEINE LEGEN"},
      {ruleLineY(1), 31, "EINE GLEICHE FARBE BEI UNTERSCHIEDLICHEM MUSTER"},
      {ruleLineY(2), 31, "& VIER GLEICHE MUSTER MIT"},
      {ruleLineY(3), 31, "UNTERSCHIEDLICHEN FARBEN"},
      {ruleLineY(4), 12, "4er KOMBI SCORE+SCORE MAL MULTI"},
      {ruleLineY(5), 12, "SUPERSCORE !!!"},
      {RuleMaximumLine.y, 6, "MAXIMALSCORE =  4.294.967.295"}}},
};

static constexpr const char* GoOnHint =
    "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
    "cken";
static_assert(fitsField(RuleGoOnHint, GoOnHint));

// Every line fits its field: the explanation lines, or the line of the
// highest score.
static constexpr bool linesFit() {
    for (const RulePage& page : RulePages) {
        for (const RuleLine& line : page.lines) {
            if (line.text == nullptr) break;
            const TextField& field = line.y == RuleMaximumLine.y ? RuleMaximumLine : RuleLines;
            if (!fitsField(field, line.text)) return false;
        }
    }
    return true;
}
static_assert(linesFit());

// Copies the stone's picture from the stone sheet, by colour and pattern,
// into page 5 with colour 0 transparent.
static void drawExampleStone(ExampleStone stone, int16_t x, int16_t y) {
    if (stone.colour == 0) return;
    const SheetPosition picture = sheetPositionOf(stone.colour - 1, stone.pattern - 1);
    blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, ComposePage, x, y);
}

static void showExample(const RulePage& page, bool withLaidStone) {
    copyPage(BoxPage, ComposePage);
    for (int side = 0; side < 4; ++side) {
        drawExampleStone(page.around[side], AroundX[side], AroundY[side]);
    }
    if (withLaidStone) drawExampleStone(page.laid, MiddleX, MiddleY);
    showPage(ComposePage);
    platformDelay(BlinkMs);
}

void showRules() {
    hidePointer();
    loadPcxPicture(ComposePage, BoxPage, "TAV8.PCX", 0);

    for (int number = 0; number < RulePageCount; ++number) {
        const RulePage& page = RulePages[number];
        // The new stone blinks five times and stays.
        for (int blink = 0; blink < Blinks; ++blink) {
            showExample(page, false);
            showExample(page, true);
        }
        for (const RuleLine& line : page.lines) {
            if (line.text == nullptr) break;
            typeText(line.text, Centred, line.y, line.colour, Transparent);
        }
        if (number == RulePageCount - 1) {
            waitForClick();
            return;
        }
        drawText(ScreenPage, GoOnHint, RuleGoOnHint.x, RuleGoOnHint.y, 2, Transparent);
        // The right button alone leaves; any other click goes on.
        if (waitForClick() == RightButton) return;
    }
}
