// The list of the game's pictures: file name, format and drawing routine.
#include "datagen/art.h"
#include "datagen/boards.h"
#include "datagen/datagen.h"
#include "datagen/stone_sets.h"

Canvas drawStoneSheet1() {
    return drawStoneSheet(1);
}
Canvas drawStoneSheet2() {
    return drawStoneSheet(2);
}
Canvas drawStoneSheet3() {
    return drawStoneSheet(3);
}
Canvas drawStoneSheet4() {
    return drawStoneSheet(4);
}

const std::vector<PictureDesign>& pictureDesigns() {
    static const std::vector<PictureDesign> designs = {
        {"KLVKIT1.PIC", PictureFormat::Raw, drawIntroKit, 200},
        {"TAV11.PCX", PictureFormat::Pcx, drawMakerPicture, 0},
        {"TAV12.PCX", PictureFormat::Pcx, drawTitlePicture, 0},
        {"TAV13.PCX", PictureFormat::Pcx, drawTitleSubtitle, 0},
        {"TAV14.PCX", PictureFormat::Pcx, drawTitlePrompt, 0},
        {"TAV9.PCX", PictureFormat::Pcx, drawPlayerSetup, 0},
        {"TAV7.PCX", PictureFormat::Pcx, drawMainMenu, 0},
        {"TAV8.PCX", PictureFormat::Pcx, drawRuleScreen, 0},
        {"TAV10.PCX", PictureFormat::Pcx, drawResultCleared, 0},
        {"TAV15.PCX", PictureFormat::Pcx, drawResultHighScore, 0},
        {"TAV16.PCX", PictureFormat::Pcx, drawPictureScreen, 0},
        {"TAV17.PCX", PictureFormat::Pcx, drawTurnChange, 0},
        {"TAV18.PCX", PictureFormat::Pcx, drawTwoPlayerSummary, 0},
        {"TAV6.PCX", PictureFormat::Pcx, drawLevelInfo, 0},
        {"TAV19.PCX", PictureFormat::Pcx, drawSaveScreen, 0},
        {"TAV20.PCX", PictureFormat::Pcx, drawLoadScreen, 0},
        {"TAV21.PCX", PictureFormat::Pcx, drawTwoPlayerRefusal, 0},
        {"BOX.PIC", PictureFormat::Raw, drawStarterBox, 200},
        {"BOX1.PIC", PictureFormat::Raw, drawTurnNotice, 80},
        {"BOX2.PIC", PictureFormat::Raw, drawRestartNotice, 80},
        {"BOX3.PIC", PictureFormat::Raw, drawBothScoresBox, 132},
        {"BO1.PCC", PictureFormat::Pcc, drawLevelDialog, 0},
        {"BO2.PCC", PictureFormat::Pcc, drawBlockedBox, 0},
        {"BO3.PCC", PictureFormat::Pcc, drawConfirmBox, 0},
        {"TAV1.PCX", PictureFormat::Pcx, drawStoneSheet1, 0},
        {"TAV2.PCX", PictureFormat::Pcx, drawStoneSheet2, 0},
        {"TAV3.PCX", PictureFormat::Pcx, drawStoneSheet3, 0},
        {"TAV24.PCX", PictureFormat::Pcx, drawStoneSheet4, 0},
        {"TAV0.PCX", PictureFormat::Pcx, drawWoodBoard, 0},
        {"TAV5.PCX", PictureFormat::Pcx, drawMarbleBoard, 0},
        {"TAV22.PCX", PictureFormat::Pcx, drawFeltBoard, 0},
    };
    return designs;
}
