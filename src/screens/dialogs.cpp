#include "screens/dialogs.h"

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "screens/layout.h"
#include "text/font.h"

constexpr uint8_t QuestionColour = 31;
constexpr uint8_t FileNameColour = 8;

struct QuestionText {
    const char* first;
    const char* second;
    int16_t firstY;
    int16_t secondY;
    int16_t fileNameY;  // questions that show the file's name; 0 for the others
};

// Coordinates inside the box (ConfirmLines, ConfirmSaveLines and the file
// name fields); in the order of Question.
constexpr int16_t UpperY = ConfirmLines[0].y;
constexpr int16_t LowerY = ConfirmLines[1].y;
static constexpr QuestionText Questions[] = {
    {"Aktuelles Spiel beenden und",
     "zur\x81"
     "ck zum Hauptmenue ?",
     UpperY, LowerY, 0},
    {"Aktuelles Spiel beenden und", "Level neu starten ?", UpperY, LowerY, 0},
    {"Programm beenden und ...",
     "zur\x81"
     "ck zu diesem ahhh DOS ?",
     UpperY, LowerY, 0},
    {"HIGHSCORE-Liste", "wirklich l\x94schen ?", UpperY, LowerY, 0},
    {"SPIEL", "wirklich laden ?", UpperY, LowerY, ConfirmLoadFileName.y},
    {"SPIEL", "wirklich speichern ?", ConfirmSaveLines[0].y, ConfirmSaveLines[1].y,
     ConfirmSaveFileName.y},
};

static constexpr bool questionsFit() {
    for (const QuestionText& text : Questions) {
        if (!fitsField(ConfirmLines[0], text.first) || !fitsField(ConfirmLines[1], text.second)) {
            return false;
        }
    }
    return true;
}
static_assert(questionsFit());

bool confirm(Question question, const char* fileName) {
    hidePointer();
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO3.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);

    const QuestionText& text = Questions[static_cast<int>(question)];
    drawText(BoxPage, text.first, ConfirmLines[0].x, text.firstY, QuestionColour, Transparent);
    drawText(BoxPage, text.second, ConfirmLines[1].x, text.secondY, QuestionColour, Transparent);
    if (text.fileNameY != 0 && fileName != nullptr) {
        drawText(BoxPage, fileName, ConfirmLoadFileName.x, text.fileNameY, FileNameColour,
                 Transparent);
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
