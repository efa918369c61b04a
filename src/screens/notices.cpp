/*
 * Puts short messages in a box over the screen and, for several of them, also sends a line to the
 * platform's problem report. The box takes its wording from gameTexts(), while the reported lines
 * are fixed English. drawNotice paints the box and showNotice adds the wait for a click, so most
 * notices block their caller until the player answers. The one state kept between calls is which
 * kinds of failed write have been told already.
 */
#include "screens/notices.h"

#include <cstdio>
#include <cstring>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "screens/layout.h"
#include "text/font.h"

namespace {

// One flag per KeptFile, indexed by its value. A failure the player caused sets it too, and so
// silences later automatic ones of the same kind.
bool Told[KeptFileCount] = {};

constexpr uint8_t HeadlineColour = 14;
constexpr uint8_t LineColour = 31;
constexpr uint8_t WayOnColour = 7;
constexpr uint8_t SavedColour = 10;
constexpr uint32_t SavedShownMs = 1200;

// The box over the screen with its lines ("" for none); whatever the game
// shows next draws over it, as after a confirmation dialog. The palette is
// applied first, so that the box reads even over a screen faded to black.
void drawNotice(const char* const (&lines)[3], const uint8_t (&colours)[3]) {
    hidePointer();
    fillPage(0, BoxPage);
    loadPccPicture(ComposePage, "BO4.PCC");
    decodePccToRect(ComposePage, BoxPage, PccPixelCount, PccWidth, 0, 0);
    blitRectTransparent(BoxPage, 0, 0, PccWidth, PccHeight, ScreenPage, NoticeBoxX, NoticeBoxY);
    for (int k = 0; k < 3; ++k) {
        drawShadowedText(ScreenPage, lines[k], Centred, NoticeLines[k].y, colours[k],
                         NoticeLines[k].shadow);
    }
    applyPalette();
}

// The box until a click, its last line the way on.
void showNotice(const char* headline, const char* line,
                const char* wayOn = gameTexts().noticeWayOn) {
    // The default for wayOn is evaluated anew at each call, so it follows the texts in force at
    // that moment.
    drawNotice({headline, line, wayOn}, {HeadlineColour, LineColour, WayOnColour});
    showPointer();
    waitForAnyClick();
    hidePointer();
}

// Counts from DiskFull, which gives index 0. A value before it turns negative, and that or one
// beyond the list falls back to entry 4 instead of reading outside the array.
const char* reasonText(WriteProblem problem) {
    const int index = static_cast<int>(problem) - static_cast<int>(WriteProblem::DiskFull);
    if (index < 0 || index >= WriteProblemCount) return gameTexts().writeProblems[4];
    return gameTexts().writeProblems[index];
}

// Nothing and Other share the general wording after the switch.
const char* reasonForTerminal(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::DiskFull:
            return "the disk is full";
        case WriteProblem::NotAllowed:
            return "no permission to write";
        case WriteProblem::TooLarge:
            return "the file-size limit is reached";
        case WriteProblem::NoDirectory:
            return "there is no user directory";
        case WriteProblem::Nothing:
        case WriteProblem::Other:
            break;
    }
    return "the write failed";
}

// Must stay in the order of KeptFile, whose value is the index here and in the notKept texts.
constexpr const char* KeptFileWords[KeptFileCount] = {"the saved game", "the high-score table",
                                                      "the level reached", "the settings"};

// The order follows SaveRefusal starting at Missing, so Missing takes the first entry. A new
// reason needs its words at the matching place here and in the saveRefusals texts.
constexpr const char* SaveRefusalWords[SaveRefusalCount] = {
    "it cannot be read", "it is damaged", "its level's file is missing or damaged",
    "its stones are not those of its level", "its board is not a position play can reach"};

}  // namespace

// The reason is not passed in but asked of the platform, so this belongs directly after the failed
// write. The flag is set even when no box may be shown, and a repeated automatic failure returns
// before anything is reported.
void tellNotKept(KeptFile file, const char* fileName, WriteCause cause, bool boxAllowed) {
    const int kind = static_cast<int>(file);
    if (cause == WriteCause::ByTheGame && Told[kind]) return;
    Told[kind] = true;
    const WriteProblem problem = platformLastWriteProblem();
    char note[160];
    std::snprintf(note, sizeof note, "%s (%s) was not saved: %s", KeptFileWords[kind], fileName,
                  reasonForTerminal(problem));
    platformReportProblem(note);
    if (boxAllowed) showNotice(gameTexts().notKept[kind], reasonText(problem));
}

void tellLevelUnplayable(const char* fileName) {
    const Surround& around = gameTexts().damagedFile;
    char line[64];
    std::snprintf(line, sizeof line, "%s%s%s", around.before, fileName, around.after);
    showNotice(gameTexts().levelUnplayable, line);
}

void tellPracticeNotEntered() {
    showNotice(gameTexts().practiceGame, gameTexts().practiceNotEntered);
}

void tellSaved(const char* fileName) {
    // The third line stays empty because this box goes away by itself.
    drawNotice({gameTexts().savedMark, fileName, ""}, {SavedColour, LineColour, WayOnColour});
    // A click ends the moment; it does nothing else.
    const QuickStretch moment{true};
    pauseFor(SavedShownMs);
}

// None has no wording and must leave before an index is formed from it.
void tellSaveRefused(const char* fileName, SaveRefusal why) {
    if (why == SaveRefusal::None) return;
    // Only the wording is chosen here; no file is moved. Missing and LevelFileMissing get the
    // plain "not loaded" headline, every other reason the one for a save set aside, with the
    // .damaged remark added to the report.
    const bool setAside = why != SaveRefusal::Missing && why != SaveRefusal::LevelFileMissing;
    const Surround& around = setAside ? gameTexts().saveSetAside : gameTexts().saveNotLoaded;
    char headline[64];
    std::snprintf(headline, sizeof headline, "%s%s%s", around.before, fileName, around.after);
    const int index = static_cast<int>(why) - static_cast<int>(SaveRefusal::Missing);
    char note[160];
    std::snprintf(note, sizeof note, "the saved game %s was not loaded: %s%s", fileName,
                  SaveRefusalWords[index], setAside ? "; it is kept as a .damaged file" : "");
    platformReportProblem(note);
    showNotice(headline, gameTexts().saveRefusals[index]);
}

void tellAlreadyOpen() {
    // Reported before the box, since showNotice does not return until there is a click.
    platformReportProblem("Steine is already open on these files; the results of both are kept");
    showNotice(gameTexts().alreadyOpen[0], gameTexts().alreadyOpen[1]);
}

void tellFilesNotKept() {
    platformReportProblem("the browser keeps no files: results will not be kept");
    showNotice(gameTexts().filesNotKept[0], gameTexts().filesNotKept[1]);
}

void tellPlaysElsewhere() {
    platformReportProblem("Steine is open in another tab; a click plays it here instead");
    const auto& lines = gameTexts().playsElsewhere;
    // Brings its own third line in place of the usual way on.
    showNotice(lines[0], lines[1], lines[2]);
}

// From here on the first automatic failure of each kind is told again.
void resetNotices() {
    std::memset(Told, 0, sizeof Told);
}
