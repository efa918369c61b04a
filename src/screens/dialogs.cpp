#include "screens/dialogs.h"

#include <string>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "rules/game_state.h"
#include "screens/layout.h"
#include "screens/texts.h"
#include "text/font.h"

constexpr uint8_t QuestionColour = 31;
// Light grey: on the box's dark field the dark grey of old stood out at
// less than 3 : 1.
constexpr uint8_t FileNameColour = 7;

// Where a question's lines and the file's name go, inside the box
// (ConfirmLines, ConfirmSaveLines and the file name fields).
struct QuestionPlace {
    int16_t firstY;
    int16_t secondY;
    int16_t fileNameY;  // questions that show the file's name; 0 for the others
};

// In the order of Question.
constexpr int16_t UpperY = ConfirmLines[0].y;
constexpr int16_t LowerY = ConfirmLines[1].y;
static constexpr QuestionPlace QuestionPlaces[QuestionCount] = {
    {UpperY, LowerY, 0},
    {UpperY, LowerY, 0},
    {UpperY, LowerY, 0},
    {UpperY, LowerY, 0},
    {UpperY, LowerY, ConfirmLoadFileName.y},
    {ConfirmSaveLines[0].y, ConfirmSaveLines[1].y, ConfirmSaveFileName.y},
};

bool confirm(Question question, const char* fileName) {
    hidePointer();
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO3.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);

    const QuestionPlace& place = QuestionPlaces[static_cast<int>(question)];
    const QuestionLines& lines = gameTexts().questions[static_cast<int>(question)];
    drawText(BoxPage, lines.first, ConfirmLines[0].x, place.firstY, QuestionColour, Transparent);
    std::string second = lines.second;
    if (lines.afterLevel != nullptr) {
        second += std::to_string(Game.CurrentLevel);
        second += lines.afterLevel;
    }
    drawText(BoxPage, second.c_str(), ConfirmLines[1].x, place.secondY, QuestionColour,
             Transparent);
    if (place.fileNameY != 0 && fileName != nullptr) {
        drawText(BoxPage, fileName, ConfirmLoadFileName.x, place.fileNameY, FileNameColour,
                 Transparent);
    }
    // Straight onto the screen; the box's colour 0 lets the screen show through.
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, ScreenPage, ConfirmBoxX, ConfirmBoxY);

    // Any button counts; only the two answer fields end the dialog.
    const FocusScope focus{ConfirmFocus};
    for (;;) {
        showPointer();
        waitForClick();
        hidePointer();
        if (ConfirmYesZone.contains(PointerX, PointerY)) return true;
        if (ConfirmNoZone.contains(PointerX, PointerY)) return false;
    }
}
