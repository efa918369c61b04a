/*
 * Draws the options with their current values and translates a click into what it asks for. The
 * options arrive as const, so the caller applies a change and draws the screen again. One row
 * number ties everything together: it is the OptionRow value, and it selects the value text, the
 * field it is drawn in and the zone that reacts. Drawing and click testing both take their row
 * count from optionRowsShown, so a hidden row cannot be clicked.
 */
#include "screens/options_screen.h"

#include <cstdio>

#include "gfx/pages.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "input/navigation.h"
#include "input/waits.h"
#include "screens/texts.h"
#include "text/font.h"

// The value texts are light on the rows' dark fields.
constexpr uint8_t ValueColour = 31;
// A double-click's two presses lie at most this far apart (the systems'
// usual setting).
constexpr uint32_t DoubleClickMs = 500;

// Both loops start at row 0, so the rows left out without window options must be the last ones in
// OptionRow.
int optionRowsShown(const PlayerOptions& options) {
    return options.windowOptions ? OptionRowCount : PlayOptionRowCount;
}

// The text a row shows for the options; empty for the volume, which is a
// number of its own.
static const char* valueText(const PlayerOptions& options, OptionRow row, char* number,
                             size_t size) {
    const OptionWords& words = gameTexts().optionValues;
    auto yesNo = [&words](bool flag) { return flag ? words.yes : words.no; };
    switch (row) {
        case OptionRow::Language:
            // Taken from the chosen language's own texts, not from the words in force.
            return textsOf(options.language).languageName;
        case OptionRow::Pace:
            return options.quick ? words.quickPace : words.originalPace;
        case OptionRow::Transitions:
            return options.plainCuts ? words.cut : words.dissolve;
        case OptionRow::TargetFrame:
            return yesNo(options.targetFrame);
        case OptionRow::IntroSkip:
            return yesNo(options.introSkippable);
        case OptionRow::Sound:
            return yesNo(options.soundOn);
        case OptionRow::Volume:
            return "";
        case OptionRow::ColourMarks:
            return yesNo(options.colourMarks);
        case OptionRow::TakeBack:
            return yesNo(options.takeBack);
        case OptionRow::SolverHelp:
            return yesNo(options.solverHelp);
        case OptionRow::Scaling:
            // Indexed by the enum's value, so the words must keep its order.
            return words.scalings[static_cast<int>(options.scaling)];
        case OptionRow::FullScreen:
            return yesNo(options.fullScreen);
        case OptionRow::ScreenshotScale:
            if (options.screenshotScale == ScreenshotAtWindowSize) return words.windowSize;
            // Written into the caller's buffer because the returned pointer has to outlive this
            // call; a scale of 3 becomes "3X". The other rows leave the buffer untouched.
            std::snprintf(number, size, "%dX", options.screenshotScale);
            return number;
    }
    return "";
}

void drawOptionsScreen(const PlayerOptions& options) {
    hidePointer();
    // The picture depends on the same flag as the row count, so its printed rows and the values
    // drawn on them change together.
    loadPcxPicture(ComposePage, PicturePage, options.windowOptions ? "TAV30.PCX" : "TAV31.PCX", 0);
    const int rows = optionRowsShown(options);
    for (int row = 0; row < rows; ++row) {
        const TextField field = optionValueField(row);
        if (static_cast<OptionRow>(row) == OptionRow::Volume) {
            drawNumberRight(PicturePage, static_cast<uint32_t>(options.soundVolume), field.x,
                            field.y, ValueColour, Transparent);
            continue;
        }
        char number[8];
        drawText(PicturePage,
                 valueText(options, static_cast<OptionRow>(row), number, sizeof number), field.x,
                 field.y, ValueColour, Transparent);
    }
    showPage(PicturePage);
}

// The pause lets the second press of a double-click pass before chooseOption starts to wait, so
// that it does not change whatever row lies under the pointer. drawOptionsScreen alone has no such
// delay.
void openOptionsScreen(const PlayerOptions& options) {
    drawOptionsScreen(options);
    pauseFor(DoubleClickMs);
}

// Tests the zones: the volume's buttons before the rows.
static OptionsClick clickAt(const PlayerOptions& options, int16_t x, int16_t y) {
    if (OptionVolumeDownZone.contains(x, y)) return {OptionsChoice::VolumeDown};
    if (OptionVolumeUpZone.contains(x, y)) return {OptionsChoice::VolumeUp};
    if (OptionsBackZone.contains(x, y)) return {OptionsChoice::Back};
    const int rows = optionRowsShown(options);
    for (int row = 0; row < rows; ++row) {
        // The volume has no next value to step to. A click on its row but beside its two buttons
        // therefore does nothing.
        if (row == static_cast<int>(OptionRow::Volume)) continue;
        if (optionRowZone(row).contains(x, y)) {
            return {OptionsChoice::NextValue, static_cast<OptionRow>(row)};
        }
    }
    return {};
}

OptionsClick chooseOption(const PlayerOptions& options) {
    showPointer();
    int16_t buttons = 0;
    {
        // The focus set follows windowOptions as well, to match the rows on show.
        const FocusScope focus{options.windowOptions ? WindowOptionsFocus : PlayOptionsFocus};
        buttons = waitForClick();
    }
    // Tests the button's bit rather than equality, so the right button goes back even if another
    // is held with it, and does so wherever the pointer is.
    if ((buttons & RightButton) != 0) return {OptionsChoice::Back};
    return clickAt(options, PointerX, PointerY);
}
