#include "game/main_menu.h"

#include "game/level_reached.h"
#include "game/level_setup.h"
#include "game/options_menu.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/dialogs.h"
#include "screens/level_dialog.h"
#include "screens/main_menu_screen.h"
#include "screens/notices.h"
#include "screens/rule_screen.h"
#include "screens/turn_change_screen.h"
#include "storage/level_file.h"

// What a chosen item leads to.
enum class MenuAction {
    Ignored,  // wait for the next click, the menu as it is
    Rebuild,  // build the menu again from the picture
    Start,
    Quit,
};

static MenuAction actOn(MainMenuItem item) {
    switch (item) {
        case MainMenuItem::Nothing:
        case MainMenuItem::Strip:
            return MenuAction::Ignored;
        case MainMenuItem::Summary:
            showTwoPlayerSummary();
            return MenuAction::Rebuild;
        // The board choice takes effect when the board is next built.
        case MainMenuItem::Background1:
        case MainMenuItem::Background2:
        case MainMenuItem::Background3:
            Game.BoardBackground = static_cast<uint8_t>(
                static_cast<int>(item) - static_cast<int>(MainMenuItem::Background1) + 1);
            platformKeepChoices(Game.StoneSet, Game.BoardBackground);
            return MenuAction::Rebuild;
        case MainMenuItem::Start:
            if (levelPlayable()) return MenuAction::Start;
            tellLevelUnplayable(levelFileName(Game.CurrentLevel).text);
            return MenuAction::Rebuild;
        case MainMenuItem::Rules:
            showRules();
            return MenuAction::Rebuild;
        case MainMenuItem::LevelChoice:
            // Prepared again even when the number did not change.
            chooseLevel();
            keepLevelReached();
            prepareLevel();
            return MenuAction::Rebuild;
        case MainMenuItem::Quit:
            if (confirm(Question::QuitProgram)) return MenuAction::Quit;
            // The menu comes back over the dialog as it was.
            showMainMenuAgain();
            return MenuAction::Ignored;
        // Stone sets are loaded into the sheet at once.
        case MainMenuItem::StoneSet1:
        case MainMenuItem::StoneSet2:
        case MainMenuItem::StoneSet3:
        case MainMenuItem::StoneSet4: {
            const int set = static_cast<int>(item) - static_cast<int>(MainMenuItem::StoneSet1) + 1;
            loadStoneSet(set);
            Game.StoneSet = static_cast<uint8_t>(set);
            platformKeepChoices(Game.StoneSet, Game.BoardBackground);
            return MenuAction::Rebuild;
        }
        case MainMenuItem::Options:
            runOptionsMenu();
            return MenuAction::Rebuild;
    }
    return MenuAction::Ignored;
}

MenuChoice runMainMenu() {
    for (;;) {
        drawMainMenu();
        MenuAction action = MenuAction::Ignored;
        while (action == MenuAction::Ignored) {
            const MainMenuItem item = chooseMainMenuItem();
            if (item != MainMenuItem::Nothing && item != MainMenuItem::Strip) {
                platformPlaySound(Sound::MenuChoice);
            }
            action = actOn(item);
        }
        if (action == MenuAction::Start) return MenuChoice::StartPlay;
        if (action == MenuAction::Quit) return MenuChoice::QuitProgram;
    }
}
