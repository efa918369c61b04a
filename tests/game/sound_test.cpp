// The sounds of play: which one the game asks for, and when, as the headless
// backend records them; sound switched off (the setting, the key M) and a
// machine without an audio device play none and change nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "support/game_data.h"
#include "support/play_support.h"
#include "support/screen_spots.h"

namespace {

constexpr uint32_t BonusPanelMs = 2500;

std::vector<Sound> soundsOf(const std::vector<PlayedSound>& played) {
    std::vector<Sound> sounds;
    for (const PlayedSound& p : played) sounds.push_back(p.sound);
    return sounds;
}

std::string namesOf(const std::vector<Sound>& sounds) {
    std::string names;
    for (Sound s : sounds) names += std::string(soundFacts(s).name) + "; ";
    return names;
}

// The sound of a stone laid for `points`, by the points classes of the
// game: a higher note for more.
Sound laidSoundFor(uint32_t points) {
    if (points <= 5) return Sound::LaidLow;
    if (points <= 52) return Sound::LaidMiddle;
    if (points <= 150) return Sound::LaidHigh;
    return Sound::LaidTop;
}

// What a run of the short grid heard: a click on a cell no stone touches,
// then the thirteen stones (the third is the first to raise the multiplier), after which
// the stranger in hand fits nowhere.
struct ShortGridRun {
    LevelPlay play;
    std::vector<PlayedSound> played;
    std::vector<uint32_t> points;  // PlacementPoints after each stone laid
    uint64_t panelStartMs = 0;
    uint64_t refusedClickMs = 0;  // when the refused click was released
    std::string stderrText;
};

ShortGridRun runShortGrid(HeadlessConfig adjust(HeadlessConfig)) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(3, gridDeal(shortCells(), 3, 3, StrangerStone));

    ShortGridRun run;
    Script script;
    script.lay({8, 6}).check([&run] { run.refusedClickMs = headlessVirtualMs(); });
    script.check([&run] {
        headlessOnDelay([&run](uint32_t milliseconds) {
            if (milliseconds == BonusPanelMs && run.panelStartMs == 0) {
                run.panelStartMs = headlessVirtualMs();
            }
        });
    });
    for (const Cell& cell : shortCells()) {
        script.lay(cell).check([&run] { run.points.push_back(Game.PlacementPoints); });
    }
    testing::internal::CaptureStderr();
    run.play.end = runHeadless(adjust(files.config(script.actions)), [&run] {
        prepareGame(3, "ANNA");
        run.play.next = playThroughLevelEnd(&run.play.outcomes);
    });
    run.played = headlessSoundsPlayed();
    run.stderrText = testing::internal::GetCapturedStderr();
    headlessOnDelay(nullptr);
    return run;
}

HeadlessConfig asIs(HeadlessConfig config) {
    return config;
}

TEST(Sound, EachMomentOfPlayAsksForItsSoundAsItHappens) {
    const ShortGridRun run = runShortGrid(asIs);
    ASSERT_EQ(run.play.outcomes, std::vector<PlayOutcome>{PlayOutcome::Blocked});
    ASSERT_EQ(run.points.size(), shortCells().size());

    std::vector<Sound> expected = {Sound::Refused};
    for (size_t k = 0; k < run.points.size(); ++k) {
        expected.push_back(laidSoundFor(run.points[k]));
        // A stone worth more than 5 points raises the multiplier: the panel.
        if (run.points[k] > 5) expected.push_back(Sound::Bonus);
    }
    expected.push_back(Sound::Blocked);
    EXPECT_EQ(soundsOf(run.played), expected) << namesOf(soundsOf(run.played));
    // The points of the grid reach more than one note.
    EXPECT_GT(std::set<uint32_t>(run.points.begin(), run.points.end()).size(), 1u);

    ASSERT_EQ(run.played.size(), expected.size());
    // The refusal comes with the release of the click, the bonus sound as
    // the panel's pause begins, never later.
    EXPECT_LE(run.played[0].timeMs, run.refusedClickMs);
    EXPECT_EQ(run.played[4].sound, Sound::Bonus);
    EXPECT_EQ(run.played[4].timeMs, run.panelStartMs);
    // Each sound after the one before; the game waited for none of them
    // (the panel keeps its own pace).
    for (size_t k = 1; k < run.played.size(); ++k) {
        EXPECT_GE(run.played[k].timeMs, run.played[k - 1].timeMs);
    }
    EXPECT_EQ(run.stderrText, "");
}

TEST(Sound, AClearedLevelSoundsItsEndAndNoBlock) {
    PlayFiles files;
    files.writePictures();
    files.writeLevel(2, gridDeal(clearingCells(), 6, 6, 1));
    Script script;
    script.layAll(clearingCells());
    std::vector<PlayedSound> played;
    std::vector<PlayOutcome> outcomes;
    runHeadless(files.config(script.actions), [&] {
        prepareGame(2, "ANNA");
        playThroughLevelEnd(&outcomes);
    });
    played = headlessSoundsPlayed();
    ASSERT_EQ(outcomes, std::vector<PlayOutcome>{PlayOutcome::PouchEmptied});
    const std::vector<Sound> sounds = soundsOf(played);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::Cleared), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::Blocked), 0);
    EXPECT_EQ(sounds.back(), Sound::Cleared);
}

TEST(Sound, SwitchedOffOrWithoutADevicePlayIsTheSameAndSilent) {
    const ShortGridRun heard = runShortGrid(asIs);
    const ShortGridRun off = runShortGrid([](HeadlessConfig config) {
        config.sound = false;
        return config;
    });
    const ShortGridRun noDevice = runShortGrid([](HeadlessConfig config) {
        config.audioDevice = false;
        return config;
    });
    for (const ShortGridRun* run : {&off, &noDevice}) {
        EXPECT_EQ(run->played.size(), 0u) << namesOf(soundsOf(run->played));
        EXPECT_EQ(run->play.outcomes, heard.play.outcomes);
        EXPECT_EQ(run->points, heard.points);
        EXPECT_EQ(run->panelStartMs, heard.panelStartMs);
    }
    EXPECT_EQ(off.stderrText, "");
    EXPECT_EQ(noDevice.stderrText, "steine: no audio device; playing on without sound\n")
        << "one note for the whole run";
}

// The whole program: a choice on the main menu sounds; M switches sound off
// (and then no choice sounds) and on again, in the menu as anywhere.
TEST(Sound, MenuChoicesSoundAndTheKeyMSwitchesSoundOffAndOn) {
    TempDir user;
    Script script;
    script.toMainMenu("EVA");
    std::vector<bool> onAfter;
    auto note = [&] { onAfter.push_back(platformSoundOn()); };
    script.click(BackgroundSpots[1]).check(note);
    script.keys("m").click(BackgroundSpots[2]).check(note);
    script.keys("M").click(BackgroundSpots[0]).check(note);
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = user.path;
    config.script = script.actions;
    EXPECT_EQ(runHeadless(config, runProgram), RunEnd::ScriptDone);

    EXPECT_EQ(soundsOf(headlessSoundsPlayed()),
              (std::vector<Sound>{Sound::MenuChoice, Sound::MenuChoice}));
    EXPECT_EQ(onAfter, (std::vector<bool>{true, false, true}));
}

// In the name entry M is a letter like any other.
TEST(Sound, TheNameEntryTakesMAsALetter) {
    TempDir user;
    Script script;
    script.toMainMenu("MIMI").check([] {
        EXPECT_TRUE(platformSoundOn());
        EXPECT_EQ(std::string(Game.PlayerName[1]).substr(0, 4), "MIMI");
    });
    HeadlessConfig config;
    config.dataDir = testDataDir();
    config.userDir = user.path;
    config.script = script.actions;
    EXPECT_EQ(runHeadless(config, runProgram), RunEnd::ScriptDone);
}

}  // namespace
