#include "screens/player_setup.h"

#include <cstring>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/texts.h"
#include "text/entry.h"
#include "text/font.h"

// The name is typed into SetupName, at most LongestName characters.
constexpr int16_t NameRightX = SetupName.x;
constexpr uint8_t NameY = SetupName.y;
constexpr uint8_t NameLength = LongestName;
constexpr size_t ShortestName = 2;

// Copies the entry's text into a player's name field, always terminated.
static void takeName(uint8_t player) {
    std::strncpy(Game.PlayerName[player], EntryText, PlayerNameBytes - 1);
    Game.PlayerName[player][PlayerNameBytes - 1] = '\0';
}

void setUpPlayers() {
    // The picture carries the prompt for the first name.
    loadPcxPicture(ComposePage, BoxPage, "TAV9.PCX", 1);
    setBlackPalette();
    showPage(BoxPage);
    applyPalette();

    // The first player cannot be skipped: an empty or one-letter name and
    // Escape all start the entry again.
    do {
        showPage(BoxPage);
        enterText(NameRightX, NameY, NameLength);
    } while (std::strlen(EntryText) < ShortestName);
    takeName(1);
    Game.PlayerName[2][0] = '\0';

    // A second name makes it a two-player game; Enter alone declines it.
    showPage(BoxPage);
    const GameTexts& texts = gameTexts();
    typeText(texts.secondPlayer, SetupSecondPlayer.x, SetupSecondPlayer.y, 31, Transparent);
    typeText(texts.declineHint, SetupReturnHint.x, SetupReturnHint.y, 31, Transparent);
    enterText(NameRightX, NameY, NameLength);
    if (std::strlen(EntryText) >= ShortestName) {
        takeName(2);
        Game.PlayerCount = 2;
    } else {
        Game.PlayerCount = 1;
    }

    for (uint8_t& fewest : Game.FewestStonesLeft) fewest = PouchSize;
}
