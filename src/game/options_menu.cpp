/*
 * Turns clicks on the options screen into changed options. Each pass of the loop reads the options
 * from the platform, shows them, waits for a click, works out a changed copy and hands that back
 * to the platform. Working out the copy touches nothing else, so it can be called without a
 * screen. What depends on the language or the colour marks is loaded again once, after the loop.
 */
#include "game/options_menu.h"

#include <algorithm>
#include <iterator>

#include "rules/game_state.h"
#include "screens/main_menu_screen.h"
#include "screens/notices.h"
#include "screens/texts.h"

// The volume's buttons step by a tenth.
constexpr int VolumeStep = 10;

// The screenshot scales a click steps through, the window's size last.
constexpr int ScreenshotScaleSteps[] = {1, 2, 3, 4, 6, 8, ScreenshotAtWindowSize};

// Gives the first step larger than the current scale, so a value between the steps also finds its
// way back: 4 and 5 both lead to 6. After 8 comes the window's size, and after that 1 again. The
// window's size is tested first, as it is a marker and not a scale to compare.
static int nextScreenshotScale(int scale) {
    if (scale == ScreenshotAtWindowSize) return ScreenshotScaleSteps[0];
    for (const int step : ScreenshotScaleSteps) {
        if (step > scale) return step;
    }
    return ScreenshotAtWindowSize;
}

// Uses the language's number as its place in Languages, so the table must stand in the order of
// the enum. The remainder leads from the last language back to the first.
static Language nextLanguage(Language language) {
    const auto next = (static_cast<size_t>(language) + 1) % std::size(Languages);
    return Languages[next].language;
}

PlayerOptions changedOptions(const PlayerOptions& options, const OptionsClick& click) {
    PlayerOptions changed = options;
    if (click.choice == OptionsChoice::VolumeDown) {
        // Held at the ends of the range, so a volume that is no multiple of ten still reaches
        // them: 5 goes down to 0, not to -5.
        changed.soundVolume = std::max(0, options.soundVolume - VolumeStep);
    }
    if (click.choice == OptionsChoice::VolumeUp) {
        changed.soundVolume = std::min(LargestSoundVolume, options.soundVolume + VolumeStep);
    }
    // Only NextValue looks at the row. The volume's buttons have done their work by now, and Back
    // and Nothing return the options unchanged.
    if (click.choice != OptionsChoice::NextValue) return changed;
    switch (click.row) {
        case OptionRow::Language:
            changed.language = nextLanguage(options.language);
            break;
        case OptionRow::Pace:
            changed.quick = !options.quick;
            break;
        case OptionRow::Transitions:
            changed.plainCuts = !options.plainCuts;
            break;
        case OptionRow::TargetFrame:
            changed.targetFrame = !options.targetFrame;
            break;
        case OptionRow::IntroSkip:
            changed.introSkippable = !options.introSkippable;
            break;
        case OptionRow::Sound:
            changed.soundOn = !options.soundOn;
            break;
        // The volume has no next value; it moves only by its two buttons, handled above.
        case OptionRow::Volume:
            break;
        case OptionRow::ColourMarks:
            changed.colourMarks = !options.colourMarks;
            break;
        case OptionRow::TakeBack:
            changed.takeBack = !options.takeBack;
            break;
        case OptionRow::SolverHelp:
            changed.solverHelp = !options.solverHelp;
            break;
        case OptionRow::Scaling:
            // Steps round through the scalings, which must be numbered from 0 without gaps for the
            // remainder to give a valid one.
            changed.scaling = static_cast<PictureScaling>((static_cast<int>(options.scaling) + 1) %
                                                          PictureScalingCount);
            break;
        case OptionRow::FullScreen:
            changed.fullScreen = !options.fullScreen;
            break;
        case OptionRow::ScreenshotScale:
            changed.screenshotScale = nextScreenshotScale(options.screenshotScale);
            break;
    }
    return changed;
}

void runOptionsMenu() {
    const Language before = platformLanguage();
    const bool markedBefore = platformColourMarks();
    for (bool opening = true;; opening = false) {
        // Read anew in each pass, so the screen shows what the platform holds now and not what the
        // last click asked for.
        const PlayerOptions options = platformOptions();
        if (opening)
            openOptionsScreen(options);
        else
            drawOptionsScreen(options);
        const OptionsClick click = chooseOption(options);
        if (click.choice == OptionsChoice::Back) break;
        const PlayerOptions changed = changedOptions(options, click);
        // A click beside the options must not cause the settings to be written; the screen is just
        // drawn again.
        if (click.choice == OptionsChoice::Nothing) continue;
        if (!platformChangeOptions(changed)) tellNotKept(KeptFile::Settings, "steine.cfg");
    }
    // The stone sheet carries the score panel and the in-game menu in words,
    // and the stones' colour marks.
    if (platformLanguage() != before || platformColourMarks() != markedBefore) {
        // Compared with the state at opening, so a language changed and changed back costs no
        // reload.
        loadStoneSet(Game.StoneSet);
    }
}
