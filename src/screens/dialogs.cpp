#include "screens/dialogs.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "screens/layout.h"
#include "text/font.h"

constexpr uint8_t QuestionColour = 31;
constexpr uint8_t FileNameColour = 8;
constexpr int16_t LineX = 15;

struct QuestionText {
    const char* first;
    const char* second;
    int16_t firstY;
    int16_t secondY;
    int16_t fileNameY;  // questions that show the file's name; 0 for the others
};

// Coordinates inside the box, every line starts at x 15; in the order of
// Question.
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

bool confirm(Question question, const char* fileName) {
    hidePointer();
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO3.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);

    const QuestionText& text = Questions[static_cast<int>(question)];
    drawText(BoxPage, text.first, LineX, text.firstY, QuestionColour, Transparent);
    drawText(BoxPage, text.second, LineX, text.secondY, QuestionColour, Transparent);
    if (text.fileNameY != 0 && fileName != nullptr) {
        drawText(BoxPage, fileName, LineX, text.fileNameY, FileNameColour, Transparent);
    }
    // Straight onto the screen; the box's colour 0 lets the screen show through.
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, ScreenPage, ConfirmBoxX, ConfirmBoxY);

    // Any button counts; only the two answer fields end the dialog.
    for (;;) {
        showPointer();
        waitForClick();
        hidePointer();
        if (ConfirmYesZone.contains(PointerX, PointerY)) return true;
        if (ConfirmNoZone.contains(PointerX, PointerY)) return false;
    }
}
