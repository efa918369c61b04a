#include "screens/level_info.h"

#include <cstdio>

#include "game/state.h"
#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "rules/board_drawing.h"
#include "screens/dialogs.h"
#include "storage/level_file.h"
#include "storage/save_screens.h"
#include "text/font.h"

constexpr PageId PicturePage = 3;
constexpr PageId FramePage = 5;
constexpr PageId SheetPage = 2;
constexpr uint8_t ClearTableQuestion = 4;
constexpr int ShownRows = 6;
constexpr int PreviewStones = 3;

// Rows 1..6 show entries 6..1: each row 10 + i pixels below the one before,
// in colour 15 - 2i.
constexpr int16_t RowY[ShownRows] = {50, 61, 73, 86, 100, 115};
// Rows 1..6 (at InfoRowY) show entries 6..1, in colour 15 - 2i.
constexpr int16_t PreviewX[PreviewStones] = {200, 230, 260};
constexpr int16_t PreviewY[PreviewStones] = {15, 25, 35};

static void drawTableRow(int row, int16_t dx, int16_t dy, uint8_t colour) {
    const HighScoreEntry entry = highScoreEntry(CurrentRecord, HighScoreEntryCount - 1 - row);
    const auto y = static_cast<int16_t>(RowY[row] + dy);
    drawText(FramePage, entry.name, static_cast<int16_t>(15 + dx), y, colour, Transparent);
    drawNumberRight(FramePage, entry.score, static_cast<int16_t>(140 + dx), y, colour, Transparent);
    drawNumberRight(FramePage, static_cast<uint32_t>(entry.stonesLaid),
                    static_cast<int16_t>(180 + dx), y, colour, Transparent);
}

static void drawLevelInfo() {
    hidePointer();
    // The picture's palette is not sent: the colours in force stay.
    loadPcxPicture(5, PicturePage, "TAV6.PCX", 1);
    copyPage(PicturePage, FramePage);

    char title[24];
    std::snprintf(title, sizeof title, "LEVEL %u  SCORES",
                  static_cast<unsigned>(Game.CurrentLevel));
    drawText(FramePage, title, 17, 37, 0, Transparent);
    drawText(FramePage, title, 15, 35, 31, Transparent);

    // All shadows first, 2 pixels right and down, then the rows.
    for (int row = 0; row < ShownRows; ++row) drawTableRow(row, 2, 2, 0);
    for (int row = 0; row < ShownRows; ++row) {
        drawTableRow(row, 0, 0, static_cast<uint8_t>(15 - 2 * (row + 1)));
    }

    // The next three stones of the deal, as far as the deal goes.
    for (int k = 1; k <= PreviewStones; ++k) {
        const int position = Game.PouchPosition + k;
        if (position > PouchSize - 1) break;
        const SheetPosition picture = stonePicturePosition(CurrentRecord.deal[position]);
        blitRectTransparent(SheetPage, picture.x, picture.y, CellSize, CellSize, FramePage,
                            PreviewX[k - 1], PreviewY[k - 1]);
    }

    const uint8_t p = Game.CurrentPlayer;
    drawNumberRight(FramePage, Game.PlayerScore[p], 176, 150, 12, Transparent);
    drawNumberRight(FramePage, Game.BestScore[p], 176, 160, 6, Transparent);
    drawNumberRight(FramePage, Game.StonesLeft[p], 112, 150, 42, Transparent);
    drawNumberRight(FramePage, Game.FewestStonesLeft[p], 112, 160, 46, Transparent);

    char turn[32];
    std::snprintf(turn, sizeof turn, "AM ZUG IST %s", Game.PlayerName[p]);
    drawText(FramePage, turn, 26, 174, 31, Transparent);

    hidePointer();
    showPage(FramePage);
}

void showLevelInfo() {
    for (;;) {
        drawLevelInfo();
        // Every action ends with the screen built again from the game state,
        // so a loaded game shows its own level, table and figures.
        bool acted = false;
        while (!acted) {
            showPointer();
            if (waitForClick() == RightButton) {
                hidePointer();
                return;
            }
            if (PointerY <= 10 || PointerY >= 25) continue;
            if (PointerX > 74 && PointerX < 133) {
                saveGame();
                acted = true;
            } else if (PointerX > 136 && PointerX < 195) {
                loadGame();
                acted = true;
            } else if (PointerX > 12 && PointerX < 72) {
                if (confirmDialog(ClearTableQuestion) == 1) resetHighScores();
                acted = true;
            }
        }
    }
}
