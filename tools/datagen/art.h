// Every picture of the game, each drawn by its own routine with the words
// of the language it is lettered in.
#pragma once

#include "datagen/canvas.h"
#include "datagen/picture_words.h"

// Stone sheets of the four sets.
Canvas drawStoneSheet1(const PictureWords& words);
Canvas drawStoneSheet2(const PictureWords& words);
Canvas drawStoneSheet3(const PictureWords& words);
Canvas drawStoneSheet4(const PictureWords& words);

// Intro: the maker's band with its sparkle frames, and four title pictures.
Canvas drawIntroKit(const PictureWords& words);       // KLVKIT1.PIC
Canvas drawMakerPicture(const PictureWords& words);   // TAV11.PCX
Canvas drawTitlePicture(const PictureWords& words);   // TAV12.PCX
Canvas drawTitleSubtitle(const PictureWords& words);  // TAV13.PCX
Canvas drawTitlePrompt(const PictureWords& words);    // TAV14.PCX

// Menus and set-up.
Canvas drawPlayerSetup(const PictureWords& words);  // TAV9.PCX
Canvas drawMainMenu(const PictureWords& words);     // TAV7.PCX
Canvas drawRuleScreen(const PictureWords& words);   // TAV8.PCX
// The options screen with the window's rows, and without them (the browser).
Canvas drawWindowOptions(const PictureWords& words);   // TAV30.PCX
Canvas drawBrowserOptions(const PictureWords& words);  // TAV31.PCX

// Results and announcements.
Canvas drawResultCleared(const PictureWords& words);     // TAV10.PCX
Canvas drawResultHighScore(const PictureWords& words);   // TAV15.PCX
Canvas drawPictureScreen(const PictureWords& words);     // TAV16.PCX
Canvas drawTurnChange(const PictureWords& words);        // TAV17.PCX
Canvas drawTwoPlayerSummary(const PictureWords& words);  // TAV18.PCX

// Level information, saving and loading.
Canvas drawLevelInfo(const PictureWords& words);         // TAV6.PCX
Canvas drawSaveScreen(const PictureWords& words);        // TAV19.PCX
Canvas drawLoadScreen(const PictureWords& words);        // TAV20.PCX
Canvas drawTwoPlayerRefusal(const PictureWords& words);  // TAV21.PCX

// Boxes and notices of play.
Canvas drawStarterBox(const PictureWords& words);     // BOX.PIC
Canvas drawTurnNotice(const PictureWords& words);     // BOX1.PIC
Canvas drawRestartNotice(const PictureWords& words);  // BOX2.PIC
Canvas drawBothScoresBox(const PictureWords& words);  // BOX3.PIC
Canvas drawLevelDialog(const PictureWords& words);    // BO1.PCC
Canvas drawBlockedBox(const PictureWords& words);     // BO2.PCC
Canvas drawConfirmBox(const PictureWords& words);     // BO3.PCC
Canvas drawNoticeBox(const PictureWords& words);      // BO4.PCC
