// Nothing the program draws over a picture cuts through its lettering: the
// focus frame that keys and a pad move over a screen's zones never runs
// through the glyphs of a label or the field of a text the program draws
// (the framed button's own included), and a confirmation box covers a
// label whole or not at all, in every language, wherever the picture lies on
// the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/datagen.h"
#include "datagen/text_art.h"
#include "datagen/text_places.h"
#include "generated_data.h"
#include "screens/layout.h"

namespace {

// A picture of a screen with its focus plan: the picture's (x, y) is the
// screen's (x + dx, y + dy); only the labels inside `shown` (screen
// coordinates) are on the screen.
struct FramedScreen {
    const char* picture;
    const FocusPlan* plan;
    int dx = 0;
    int dy = 0;
    Zone shown{0, 0, 319, 199};
};

const FramedScreen Screens[] = {
    {"TAV7.PCX", &MainMenuFocus},
    {"TAV6.PCX", &InfoFocus},
    {"TAV19.PCX", &FileFocus},
    {"TAV20.PCX", &FileFocus},
    {"BO1.PCC", &LevelDialogFocus, LevelDialogX, LevelDialogY},
    {"BO3.PCC", &ConfirmFocus, ConfirmBoxX, ConfirmBoxY},
    // The in-game menu box of each stone sheet.
    {"TAV1.PCX", &InGameMenuFocus, MenuBoxScreenX - MenuBoxX, MenuBoxScreenY - MenuBoxY,
     InGameMenuArea},
    {"TAV24.PCX", &InGameMenuFocus, MenuBoxScreenX - MenuBoxX, MenuBoxScreenY - MenuBoxY,
     InGameMenuArea},
};

const PictureDesign* designNamed(const std::string& name) {
    for (const PictureDesign& design : pictureDesigns()) {
        if (name == design.name) return &design;
    }
    return nullptr;
}

// A label's glyphs, or a text field's, in picture coordinates.
struct Box {
    std::string text;
    int left, top, right, bottom;
};

bool inside(const Zone& outer, int left, int top, int right, int bottom) {
    return left >= outer.left && right <= outer.right && top >= outer.top && bottom <= outer.bottom;
}

}  // namespace

TEST(FocusFrames, NoFrameRunsThroughALabel) {
    for (const Language language : AllLanguages) {
        for (const FramedScreen& screen : Screens) {
            const PictureDesign* design = designNamed(screen.picture);
            ASSERT_NE(design, nullptr) << screen.picture;
            LabelLog log;
            design->draw(pictureWordsOf(language));
            const FocusPlan& plan = *screen.plan;
            const int width = plan.frameWidth;
            for (int k = 0; k < plan.zoneCount; ++k) {
                const Zone& framed = plan.frames != nullptr ? plan.frames[k] : plan.zones[k];
                const Zone outer{static_cast<int16_t>(framed.left - (width - 1)),
                                 static_cast<int16_t>(framed.top - (width - 1)),
                                 static_cast<int16_t>(framed.right + (width - 1)),
                                 static_cast<int16_t>(framed.bottom + (width - 1))};
                // The picture's labels, and the fields of the program's texts
                // on it at their longest.
                std::vector<Box> boxes;
                for (const DrawnLabel& label : log.labels) {
                    boxes.push_back({label.text, label.left, label.top, label.right, label.bottom});
                }
                for (const PlacedText& text : placedTexts(language)) {
                    if (std::string(text.picture) != screen.picture) continue;
                    const Zone zone = pictureZone(text);
                    boxes.push_back({text.sample, zone.left, zone.top, zone.right, zone.bottom});
                }
                for (const Box& label : boxes) {
                    const int left = label.left + screen.dx;
                    const int right = label.right + screen.dx;
                    const int top = label.top + screen.dy;
                    const int bottom = label.bottom + screen.dy;
                    if (!inside(screen.shown, left, top, right, bottom)) continue;
                    const bool apart = right < outer.left || left > outer.right ||
                                       bottom < outer.top || top > outer.bottom;
                    const bool within =
                        left > outer.left + width - 1 && right < outer.right - width + 1 &&
                        top > outer.top + width - 1 && bottom < outer.bottom - width + 1;
                    EXPECT_TRUE(apart || within)
                        << languageName(language) << " " << screen.picture << ": the frame of zone "
                        << k << " (x " << outer.left << ".." << outer.right << ", y " << outer.top
                        << ".." << outer.bottom << ") runs through \"" << label.text << "\" at x "
                        << left << ".." << right << ", y " << top << ".." << bottom;
                }
            }
        }
    }
}

// The confirmation box (BO3.PCC at ConfirmBoxX, ConfirmBoxY) over the
// pictures it is shown on: the level information (clearing the table), the
// main menu (quitting), play (restarting, leaving) with the score panel of
// each stone sheet shown at ScorePanelScreenX, ScorePanelScreenY, and the
// save and load screens with the texts they keep while they ask.
TEST(ConfirmationBox, CoversEveryLabelWholeOrNotAtAll) {
    const Zone box{ConfirmBoxX, ConfirmBoxY, static_cast<int16_t>(ConfirmBoxX + 196 - 1),
                   static_cast<int16_t>(ConfirmBoxY + 140 - 1)};
    const Zone panel{ScorePanelScreenX, ScorePanelScreenY,
                     static_cast<int16_t>(ScorePanelScreenX + ScorePanelW - 1),
                     static_cast<int16_t>(ScorePanelScreenY + ScorePanelH - 1)};
    struct Under {
        FramedScreen screen;
        const char* texts = nullptr;  // the screen of the placed texts shown under the box
    };
    const Under unders[] = {
        {{"TAV6.PCX", nullptr}},
        {{"TAV7.PCX", nullptr}},
        {{"TAV1.PCX", nullptr, ScorePanelScreenX - ScorePanelX, ScorePanelScreenY - ScorePanelY,
          panel}},
        {{"TAV24.PCX", nullptr, ScorePanelScreenX - ScorePanelX, ScorePanelScreenY - ScorePanelY,
          panel}},
        {{"TAV19.PCX", nullptr}, "SAVE: ASKED"},
        {{"TAV20.PCX", nullptr}, "LOAD: ASKED"},
    };
    for (const Language language : AllLanguages) {
        for (const Under& under : unders) {
            const FramedScreen& screen = under.screen;
            LabelLog log;
            designNamed(screen.picture)->draw(pictureWordsOf(language));
            std::vector<Box> boxes;
            for (const DrawnLabel& label : log.labels) {
                boxes.push_back({label.text, label.left, label.top, label.right, label.bottom});
            }
            bool textsFound = under.texts == nullptr;
            for (const PlacedText& text : placedTexts(language)) {
                if (under.texts == nullptr || std::string(text.screen) != under.texts) continue;
                textsFound = true;
                const Zone zone = pictureZone(text);
                boxes.push_back({text.sample, zone.left, zone.top, zone.right, zone.bottom});
            }
            EXPECT_TRUE(textsFound) << under.texts;
            for (const Box& label : boxes) {
                const int left = label.left + screen.dx;
                const int right = label.right + screen.dx;
                const int top = label.top + screen.dy;
                const int bottom = label.bottom + screen.dy;
                if (!inside(screen.shown, left, top, right, bottom)) continue;
                const bool apart =
                    right < box.left || left > box.right || bottom < box.top || top > box.bottom;
                EXPECT_TRUE(apart || inside(box, left, top, right, bottom))
                    << languageName(language) << " " << screen.picture << ": the box's edge cuts \""
                    << label.text << "\" at x " << left << ".." << right << ", y " << top << ".."
                    << bottom;
            }
        }
    }
}
