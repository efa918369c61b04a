// The words the pictures are lettered with: one table for each language,
// in the order of Languages. A language draws its pictures from its own
// table alone; the program's own texts are in screens/texts.h.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "screens/layout.h"

// The lines of the rule in short beside the example on the rule screen; an
// empty line leaves a smaller gap.
constexpr size_t RuleSummaryLines = 9;

struct PictureWords {
    // The boxes and dialogs.
    const char* noticeGoOn;
    const char* twoPlayers;
    const char* starterSameStones;
    const char* starterOwnBoards;
    const char* firstToPlay;
    const char* changeOfPlayer;
    const char* turnOnlyWhen;
    const char* turnOnlyWithTwo;
    const char* restartHeading;
    const char* restartOnlyWhen;
    const char* restartOnlyAlone;
    const char* scores;
    const char* otherPlayerDone;
    const char* youPlayOnAlone;
    const char* player;
    const char* score;
    const char* chooseALevel;
    const char* leftClick1Level;
    const char* rightClick5Levels;
    const char* clickAnArrow;
    const char* noMoveLeft;
    const char* thisStoneFits;
    const char* nowhere;
    const char* blockedGoOn;
    const char* please;
    const char* confirm;
    const char* yes;
    const char* no;
    // The intro and the title.
    const char* presents;
    const char* maker;
    const char* gameKind;
    const char* playersAndLevels;
    const char* titlePrompt;
    // The main menu, the player set-up and the rules.
    const char* stoneSet;
    const char* mainMenu;
    const char* board;
    const char* wood;
    const char* marble;
    const char* felt;
    const char* rules;
    const char* quit;
    const char* record;
    const char* stonesLaid;
    const char* whatsYourName;
    const char* pleaseTypeYourName;
    const char* andPressReturn;
    const char* nameCharacters;
    const char* theRules;
    // The results, the picture and the two-player screens.
    const char* highScores;
    const char* yourResult;
    const char* restLeft;
    const char* resultGoOn;
    const char* whoseTurn;
    const char* twoPlayersOneLevel;
    const char* arrowGoOn;
    const char* laid;
    const char* inPouch;
    const char* cleared;
    const char* pouchEmptyBonus;
    const char* levelOver;
    const char* currentHighScores;
    const char* pictureTitle;
    const char* standings;
    // The level information, saving and loading.
    const char* loadReplaces;  // two lines, both left of where a confirmation box ends
    const char* loadReplacesRest;
    const char* saveHolds;
    const char* clear;
    const char* save;
    const char* load;
    const char* nextStones;
    const char* saveAndLoad;
    const char* onlyWhenYou;
    const char* playAlone;
    const char* back;
    const char* stonesLeft;
    const char* now;
    const char* bestValue;
    const char* saveGame;
    const char* loadGame;
    const char* pleaseNote;
    const char* refusalOnlyWhen;
    const char* refusalOnlyAlone;
    const char* refusalBoardStays;
    const char* refusalGoOn;
    // The score panel and the in-game menu on the stone sheets.
    const char* menuRestart;
    const char* endGame;
    const char* hints;
    const char* playOn;
    const char* picture;
    const char* changePlayer;
    const char* takeBack;  // the row that replaces changePlayer when take back is on
    const char* ruleSummary[RuleSummaryLines];
    // The options screen: the main menu's button and the screen's title,
    // and the label of each row, in the order of OptionRow.
    const char* options;
    const char* optionRows[OptionRowCount];
};

extern const PictureWords GermanPictureWords;
extern const PictureWords EnglishPictureWords;

// The table of a language of the list.
const PictureWords& pictureWordsOf(Language language);
