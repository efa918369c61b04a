// The list of the game's pictures: file name, format, drawing routine, and
// whether the picture carries words (and so has an English twin).
#include "datagen/art.h"
#include "datagen/boards.h"
#include "datagen/datagen.h"
#include "datagen/stone_sets.h"

// A table entry holds a routine that takes the words alone, so each stone sheet has a wrapper that
// fixes its number. These four stand outside the unnamed namespace and can be linked to from other
// files, unlike the board wrappers below.
Canvas drawStoneSheet1(const PictureWords& words) {
    return drawStoneSheet(1, words);
}
Canvas drawStoneSheet2(const PictureWords& words) {
    return drawStoneSheet(2, words);
}
Canvas drawStoneSheet3(const PictureWords& words) {
    return drawStoneSheet(3, words);
}
// The sheet number is not always the number in the file name: sheets 1 to 3 go into TAV1 to TAV3,
// but sheet 4 goes into TAV24.PCX.
Canvas drawStoneSheet4(const PictureWords& words) {
    return drawStoneSheet(4, words);
}

namespace {

// The boards carry no words.
Canvas woodBoard(const PictureWords& /*words*/) {
    // The parameter is there only to fit the table. A board that gained lettering would have to
    // use it, and its entry would have to change from Plain to Lettered to get an English twin.
    return drawWoodBoard();
}
Canvas marbleBoard(const PictureWords& /*words*/) {
    return drawMarbleBoard();
}
Canvas feltBoard(const PictureWords& /*words*/) {
    return drawFeltBoard();
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference, and pointers to its entries stay valid.
const std::vector<PictureDesign>& pictureDesigns() {
    // Names for the last column, where a bare true or false would say nothing.
    constexpr bool Lettered = true;
    constexpr bool Plain = false;
    // Name and format must change together: the previews choose the loader by the extension, .PCX
    // or .PIC, and treat the rest as a cut-out. They also ask for files such as TAV7.PCX by name,
    // so renaming an entry means changing those strings too. The fourth value is nonzero for the
    // Raw entries alone.
    static const std::vector<PictureDesign> designs = {
        {"KLVKIT1.PIC", PictureFormat::Raw, drawIntroKit, 200, Lettered},
        {"TAV11.PCX", PictureFormat::Pcx, drawMakerPicture, 0, Lettered},
        {"TAV12.PCX", PictureFormat::Pcx, drawTitlePicture, 0, Plain},
        {"TAV13.PCX", PictureFormat::Pcx, drawTitleSubtitle, 0, Lettered},
        {"TAV14.PCX", PictureFormat::Pcx, drawTitlePrompt, 0, Lettered},
        {"TAV9.PCX", PictureFormat::Pcx, drawPlayerSetup, 0, Lettered},
        {"TAV7.PCX", PictureFormat::Pcx, drawMainMenu, 0, Lettered},
        {"TAV8.PCX", PictureFormat::Pcx, drawRuleScreen, 0, Lettered},
        {"TAV30.PCX", PictureFormat::Pcx, drawWindowOptions, 0, Lettered},
        {"TAV31.PCX", PictureFormat::Pcx, drawBrowserOptions, 0, Lettered},
        {"TAV10.PCX", PictureFormat::Pcx, drawResultCleared, 0, Lettered},
        {"TAV15.PCX", PictureFormat::Pcx, drawResultHighScore, 0, Lettered},
        {"TAV16.PCX", PictureFormat::Pcx, drawPictureScreen, 0, Lettered},
        {"TAV17.PCX", PictureFormat::Pcx, drawTurnChange, 0, Lettered},
        {"TAV18.PCX", PictureFormat::Pcx, drawTwoPlayerSummary, 0, Lettered},
        {"TAV6.PCX", PictureFormat::Pcx, drawLevelInfo, 0, Lettered},
        {"TAV19.PCX", PictureFormat::Pcx, drawSaveScreen, 0, Lettered},
        {"TAV20.PCX", PictureFormat::Pcx, drawLoadScreen, 0, Lettered},
        {"TAV21.PCX", PictureFormat::Pcx, drawTwoPlayerRefusal, 0, Lettered},
        {"BOX.PIC", PictureFormat::Raw, drawStarterBox, 200, Lettered},
        {"BOX1.PIC", PictureFormat::Raw, drawTurnNotice, 80, Lettered},
        {"BOX2.PIC", PictureFormat::Raw, drawRestartNotice, 80, Lettered},
        {"BOX3.PIC", PictureFormat::Raw, drawBothScoresBox, 132, Lettered},
        {"BO1.PCC", PictureFormat::Pcc, drawLevelDialog, 0, Lettered},
        {"BO2.PCC", PictureFormat::Pcc, drawBlockedBox, 0, Lettered},
        {"BO3.PCC", PictureFormat::Pcc, drawConfirmBox, 0, Lettered},
        {"BO4.PCC", PictureFormat::Pcc, drawNoticeBox, 0, Plain},
        // The stone sheets carry the score panel and the in-game menu.
        {"TAV1.PCX", PictureFormat::Pcx, drawStoneSheet1, 0, Lettered},
        {"TAV2.PCX", PictureFormat::Pcx, drawStoneSheet2, 0, Lettered},
        {"TAV3.PCX", PictureFormat::Pcx, drawStoneSheet3, 0, Lettered},
        {"TAV24.PCX", PictureFormat::Pcx, drawStoneSheet4, 0, Lettered},
        {"TAV0.PCX", PictureFormat::Pcx, woodBoard, 0, Plain},
        {"TAV5.PCX", PictureFormat::Pcx, marbleBoard, 0, Plain},
        {"TAV22.PCX", PictureFormat::Pcx, feltBoard, 0, Plain},
    };
    return designs;
}
