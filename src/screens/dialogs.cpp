#include "screens/dialogs.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "storage/save_screens.h"
#include "text/font.h"

constexpr PageId ScreenPage = 0;
constexpr PageId BoxPage = 4;
constexpr int16_t BoxX = 10;
constexpr int16_t BoxY = 50;
constexpr uint8_t QuestionColour = 31;
constexpr uint8_t FileNameColour = 8;

struct QuestionText {
    const char* first;
    const char* second;
    int16_t firstY;
    int16_t secondY;
    int16_t fileNameY;  // questions that show ChosenSaveFile; 0 for the others
};

// Questions 1..6; coordinates inside the box, every line starts at x 15.
static constexpr QuestionText Questions[] = {
    {"Aktuelles Spiel beenden und",
     "zur\x81"
     "ck zum Hauptmenue ?",
     80, 90, 0},
    {"Aktuelles Spiel beenden und", "Level neu starten ?", 80, 90, 0},
    {"Programm beenden und ...",
     "zur\x81"
     "ck zu diesem ahhh DOS ?",
     80, 90, 0},
    {"HIGHSCORE-Liste", "wirklich l\x94schen ?", 80, 90, 0},
    {"SPIEL", "wirklich laden ?", 80, 90, 106},
    {"SPIEL", "wirklich speichern ?", 69, 79, 94},
};
constexpr int QuestionCount = sizeof Questions / sizeof Questions[0];
constexpr int16_t LineX = 15;

uint8_t confirmDialog(uint8_t question) {
    hidePointer();
    fillPage(0, BoxPage);
    loadPccPicture(5, "BO3.PCC");
    decodePccToRect(5, BoxPage, PccPixelCount, PccWidth, 0, 0);

    // Any other question number shows the bare box.
    if (question >= 1 && question <= QuestionCount) {
        const QuestionText& text = Questions[question - 1];
        drawText(BoxPage, text.first, LineX, text.firstY, QuestionColour, Transparent);
        drawText(BoxPage, text.second, LineX, text.secondY, QuestionColour, Transparent);
        if (text.fileNameY != 0) {
            drawText(BoxPage, ChosenSaveFile, LineX, text.fileNameY, FileNameColour, Transparent);
        }
    }
    // Straight onto the screen; the box's colour 0 lets the screen show through.
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, ScreenPage, BoxX, BoxY);

    // Any button counts; only the two answer fields end the dialog.
    for (;;) {
        showPointer();
        waitForClick();
        hidePointer();
        if (PointerY > 168 && PointerY < 182) {
            if (PointerX > 18 && PointerX < 60) return 1;
            if (PointerX > 132 && PointerX < 193) return 0;
        }
    }
}
