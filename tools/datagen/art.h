// Every picture of the game, each drawn by its own routine.
#pragma once

#include "datagen/canvas.h"

// Stone sheets of the four sets.
Canvas drawStoneSheet1();
Canvas drawStoneSheet2();
Canvas drawStoneSheet3();
Canvas drawStoneSheet4();

// Intro: the maker's band with its sparkle frames, and four title pictures.
Canvas drawIntroKit();       // KLVKIT1.PIC
Canvas drawMakerPicture();   // TAV11.PCX
Canvas drawTitlePicture();   // TAV12.PCX
Canvas drawTitleSubtitle();  // TAV13.PCX
Canvas drawTitlePrompt();    // TAV14.PCX

// Menus and set-up.
Canvas drawPlayerSetup();  // TAV9.PCX
Canvas drawMainMenu();     // TAV7.PCX
Canvas drawRuleScreen();   // TAV8.PCX

// Results and announcements.
Canvas drawResultCleared();     // TAV10.PCX
Canvas drawResultHighScore();   // TAV15.PCX
Canvas drawPictureScreen();     // TAV16.PCX
Canvas drawTurnChange();        // TAV17.PCX
Canvas drawTwoPlayerSummary();  // TAV18.PCX

// Level information, saving and loading.
Canvas drawLevelInfo();         // TAV6.PCX
Canvas drawSaveScreen();        // TAV19.PCX
Canvas drawLoadScreen();        // TAV20.PCX
Canvas drawTwoPlayerRefusal();  // TAV21.PCX

// Boxes and notices of play.
Canvas drawStarterBox();     // BOX.PIC
Canvas drawTurnNotice();     // BOX1.PIC
Canvas drawRestartNotice();  // BOX2.PIC
Canvas drawBothScoresBox();  // BOX3.PIC
Canvas drawLevelDialog();    // BO1.PCC
Canvas drawBlockedBox();     // BO2.PCC
Canvas drawConfirmBox();     // BO3.PCC
