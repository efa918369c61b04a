// Every picture of the game, each drawn by its own routine in the language
// it is lettered in.
#pragma once

#include "datagen/canvas.h"
#include "platform/platform.h"

// Stone sheets of the four sets.
Canvas drawStoneSheet1(Language language);
Canvas drawStoneSheet2(Language language);
Canvas drawStoneSheet3(Language language);
Canvas drawStoneSheet4(Language language);

// Intro: the maker's band with its sparkle frames, and four title pictures.
Canvas drawIntroKit(Language language);       // KLVKIT1.PIC
Canvas drawMakerPicture(Language language);   // TAV11.PCX
Canvas drawTitlePicture(Language language);   // TAV12.PCX
Canvas drawTitleSubtitle(Language language);  // TAV13.PCX
Canvas drawTitlePrompt(Language language);    // TAV14.PCX

// Menus and set-up.
Canvas drawPlayerSetup(Language language);  // TAV9.PCX
Canvas drawMainMenu(Language language);     // TAV7.PCX
Canvas drawRuleScreen(Language language);   // TAV8.PCX

// Results and announcements.
Canvas drawResultCleared(Language language);     // TAV10.PCX
Canvas drawResultHighScore(Language language);   // TAV15.PCX
Canvas drawPictureScreen(Language language);     // TAV16.PCX
Canvas drawTurnChange(Language language);        // TAV17.PCX
Canvas drawTwoPlayerSummary(Language language);  // TAV18.PCX

// Level information, saving and loading.
Canvas drawLevelInfo(Language language);         // TAV6.PCX
Canvas drawSaveScreen(Language language);        // TAV19.PCX
Canvas drawLoadScreen(Language language);        // TAV20.PCX
Canvas drawTwoPlayerRefusal(Language language);  // TAV21.PCX

// Boxes and notices of play.
Canvas drawStarterBox(Language language);     // BOX.PIC
Canvas drawTurnNotice(Language language);     // BOX1.PIC
Canvas drawRestartNotice(Language language);  // BOX2.PIC
Canvas drawBothScoresBox(Language language);  // BOX3.PIC
Canvas drawLevelDialog(Language language);    // BO1.PCC
Canvas drawBlockedBox(Language language);     // BO2.PCC
Canvas drawConfirmBox(Language language);     // BO3.PCC
Canvas drawNoticeBox(Language language);      // BO4.PCC
