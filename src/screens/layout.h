// The game's screen layout: where the regions of the stone sheet lie, where
// every click zone of every screen is, and where every text the program
// draws onto a picture goes. The data generator draws the pictures from the
// same numbers, so that a label sits where its click is read and every
// drawn text lands in a clean field of its own. Zones have inclusive bounds;
// each screen tests its zones in the order its code gives.
#pragma once

#include <cstdint>

#include "input/navigation.h"
#include "input/zone.h"
#include "rules/stone_sheet.h"
#include "rules/stones.h"
#include "screens/target_frame.h"
#include "text/font.h"

// Every screen that waits for a click also says what keys, a gamepad and a
// finger move over there (input/navigation.h): its zones in the order Tab
// visits them, the one framed first, and where cancelling clicks. The
// plans follow each screen's zones below; a screen that any click ends
// waits with waitForAnyClick (input/mouse.h).

// The right button goes back, wherever the pointer is.
constexpr PlannedClick RightClickHere{2};

// ---- text fields -------------------------------------------------------------
//
// A text field is a place where the program draws a text onto a picture:
// where the text starts, how it is aligned there, how wide the longest
// content it may ever hold is, and the shadow drawn with it. The width is
// the pen advance of that content (6 per glyph, 3 per space); for centred
// texts it is 6 per character, because the font centres by counting every
// character 6. The widths are capacities, not measures of today's strings:
// every text set must fit them (fitsField), and the pictures keep the whole
// field clean.

enum class TextAlign : uint8_t {
    Left,    // x is the first glyph's left edge
    Right,   // x is the column the text ends before (drawNumberRight's rightX)
    Centre,  // x is the centre column (160 for drawText, 168 for typeText)
};

// What the picture must show under the field: a dark ground for light
// texts, a light ground for dark ones.
enum class TextGround : uint8_t { Dark, Light };

struct TextField {
    int16_t x;
    int16_t y;
    TextAlign align;
    int16_t width;
    ShadowOffset shadow;
    TextGround ground;

    // The same field on another row (for the rows of a table).
    constexpr TextField atRow(int16_t row) const { return {x, row, align, width, shadow, ground}; }
};

constexpr ShadowOffset NoShadow{0, 0};
constexpr ShadowOffset ShadowRight{1, 0};
constexpr ShadowOffset ShadowDown{0, 1};
constexpr ShadowOffset ShadowTwoDown{2, 2};

// Pen advance of n glyphs; the longest contents of the program's texts.
constexpr int16_t glyphs(int n) {
    return static_cast<int16_t>(GlyphAdvance * n);
}
constexpr int LongestName = 10;  // a typed name
constexpr int16_t NameWidth = glyphs(LongestName);
constexpr int16_t ScoreWidth = glyphs(10);   // 4294967295
constexpr int16_t StonesWidth = glyphs(2);   // at most 72
constexpr int16_t LevelWidth = glyphs(3);    // 1..200
constexpr int16_t CaptionWidth = glyphs(9);  // "LEVEL 200"

// The pixels the field's longest content covers, its shadow included.
constexpr Zone fieldZone(const TextField& field) {
    int left = field.x;
    if (field.align == TextAlign::Right) left = field.x - field.width;
    if (field.align == TextAlign::Centre) left = field.x - field.width / 2;
    const int right = left + field.width - 2 + field.shadow.dx;
    const int bottom = field.y + GlyphHeight - 1 + field.shadow.dy;
    return {static_cast<int16_t>(left), field.y, static_cast<int16_t>(right),
            static_cast<int16_t>(bottom)};
}

// True when the text stays within the field's longest content.
constexpr bool fitsField(const TextField& field, const char* text) {
    int characters = 0;
    while (text[characters] != '\0') ++characters;
    const int measure =
        field.align == TextAlign::Centre ? GlyphAdvance * characters : textAdvance(text);
    return measure <= field.width;
}

// ---- the stone sheet (page 2) ----------------------------------------------
// The 36 stone pictures lie at stonePicturePosition (rules/stone_sheet.h).

// The score panel ends above y 50 on the screen, where the confirmation box
// begins: the box covers none of its labels.
constexpr int16_t ScorePanelX = 1, ScorePanelY = 153, ScorePanelW = 176, ScorePanelH = 40;
constexpr int16_t BonusPanelX = 203, BonusPanelY = 0, BonusPanelW = 116, BonusPanelH = 108;
// The clean copy of the bonus panel's number strip, below the panel, and
// where within the panel it is copied before the numbers are drawn.
constexpr int16_t BonusStripX = 203, BonusStripY = 108, BonusStripH = 29;
constexpr int16_t BonusFieldY = 79;
constexpr int16_t MenuBoxX = 203, MenuBoxY = 138, MenuBoxW = 116, MenuBoxH = 58;
// The 5 x 5 hint mark, drawn at this offset inside a board cell.
constexpr int16_t HintMarkX = 235, HintMarkY = 110, HintMarkSize = 5;
constexpr int16_t HintMarkOffset = 10;

// The take-back row of the in-game menu (a one-player game with take back
// on): a button in the change-turn row's style, which it covers, kept on
// the sheet in three slices one above the other in the free column right
// of the stones.
constexpr int16_t TakeBackSliceX = 150, TakeBackSliceY = 0;
constexpr int16_t TakeBackSliceW = 38, TakeBackSliceStep = 12;
constexpr int TakeBackSlices = 3;
constexpr int16_t TakeBackRowW = 112, TakeBackRowH = 11;
// Its place in the menu box: the change-turn button's.
constexpr int16_t TakeBackRowBoxX = 2, TakeBackRowBoxY = 44;

// Where the menu box and the score panel are shown during play.
constexpr int16_t MenuBoxScreenX = 100, MenuBoxScreenY = 100;
constexpr int16_t ScorePanelScreenX = 10, ScorePanelScreenY = 10;

// ---- main menu -------------------------------------------------------------

// The strip between the player count and the buttons; only its part
// MenuSummaryZone opens the two-player summary.
constexpr Zone MenuStripZone{217, 0, 231, 199};
constexpr Zone MenuSummaryZone{217, 63, 231, 82};
// Board backgrounds 1..3.
constexpr Zone MenuBackgroundZones[3] = {
    {137, 62, 209, 111}, {137, 116, 209, 140}, {137, 142, 209, 163}};
// The buttons.
constexpr Zone MenuStartZone{236, 57, 310, 79};
constexpr Zone MenuRulesZone{236, 87, 310, 108};
constexpr Zone MenuLevelZone{236, 115, 310, 137};
constexpr Zone MenuQuitZone{236, 145, 310, 165};
// Stone sets 1..4: columns of thumbnails.
constexpr Zone MenuStoneSetZones[4] = {
    {5, 17, 29, 165}, {34, 17, 56, 165}, {61, 17, 83, 165}, {89, 17, 112, 165}};
// The pictures the program frames for the chosen stone set and board: each
// set's column of stones under its number, each board's thumbnail (its
// inner frame included; the outer frame lies one pixel outside).
constexpr Zone MenuStoneSetColumns[4] = {
    {5, 25, 29, 162}, {34, 25, 56, 162}, {61, 25, 83, 162}, {89, 25, 112, 162}};
constexpr Zone MenuBoardThumbnails[3] = {
    {137, 62, 209, 110}, {137, 114, 209, 137}, {137, 141, 209, 163}};

// The options button, under the level caption, where no click was read
// before it came.
constexpr Zone MenuOptionsZone{242, 26, 312, 40};
// Tab goes through the buttons first, then the stone sets, the options
// button, the boards and the two-player summary; the options key (O, F2)
// clicks the options button.
constexpr Zone MainMenuFocusOrder[] = {
    MenuStartZone,        MenuRulesZone,          MenuLevelZone,          MenuQuitZone,
    MenuStoneSetZones[0], MenuStoneSetZones[1],   MenuStoneSetZones[2],   MenuStoneSetZones[3],
    MenuOptionsZone,      MenuBackgroundZones[0], MenuBackgroundZones[1], MenuBackgroundZones[2],
    MenuSummaryZone};
// The thin frame lies on the edge of a stone set's column and on a board
// thumbnail's own frame, which stand too close for a wide one.
constexpr Zone MainMenuFrames[] = {
    MenuStartZone,          MenuRulesZone,          MenuLevelZone,          MenuQuitZone,
    MenuStoneSetColumns[0], MenuStoneSetColumns[1], MenuStoneSetColumns[2], MenuStoneSetColumns[3],
    MenuOptionsZone,        MenuBoardThumbnails[0], MenuBoardThumbnails[1], MenuBoardThumbnails[2],
    MenuSummaryZone};
constexpr int MenuOptionsFocus = 8;
constexpr StepClick MainMenuSteps[] = {{Step::Options, MenuOptionsFocus, 1}};
constexpr FocusPlan MainMenuFocus{.zones = MainMenuFocusOrder,
                                  .zoneCount = 13,
                                  .frames = MainMenuFrames,
                                  .frameWidth = ThinFocusFrame,
                                  .stepClicks = MainMenuSteps,
                                  .stepClickCount = 1};

// What the program draws onto the menu: the level caption, the markers of
// the chosen stone set ("<") and board (">"), the player count, and the
// level's best result.
constexpr TextField MenuLevelCaption{
    250, 8, TextAlign::Left, CaptionWidth, ShadowTwoDown, TextGround::Dark};
constexpr TextField MenuStoneSetMarkers[4] = {
    {28, 14, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark},
    {56, 14, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark},
    {84, 14, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark},
    {112, 14, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark}};
constexpr TextField MenuBackgroundMarkers[3] = {
    {129, 61, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark},
    {129, 112, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark},
    {129, 140, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark}};
constexpr TextField MenuOnePlayer{220, 124, TextAlign::Left, glyphs(1), NoShadow, TextGround::Dark};
constexpr TextField MenuTwoPlayers{220,       150,      TextAlign::Left,
                                   glyphs(1), NoShadow, TextGround::Dark};
constexpr TextField MenuBestName{40,        178,           TextAlign::Left,
                                 NameWidth, ShadowTwoDown, TextGround::Dark};
constexpr TextField MenuBestScore{180,        178,           TextAlign::Right,
                                  ScoreWidth, ShadowTwoDown, TextGround::Dark};
constexpr TextField MenuBestStones{280,         178,           TextAlign::Right,
                                   StonesWidth, ShadowTwoDown, TextGround::Dark};

// ---- in-game menu (the menu box at MenuBoxScreenX, MenuBoxScreenY) ---------

constexpr Zone InGameMenuArea{101, 100, 213, 154};
constexpr Zone InGameMenuGapRow{101, 143, 213, 143};  // between the items and the bottom row
constexpr Zone InGameChangeTurnZone{101, 144, 213, 154};
constexpr Zone InGameRestartZone{101, 100, 155, 112};
constexpr Zone InGameLeaveZone{156, 100, 213, 112};
constexpr Zone InGameHintsZone{101, 113, 155, 126};
constexpr Zone InGameLevelInfoZone{156, 113, 213, 126};
constexpr Zone InGamePictureZone{156, 127, 213, 141};
// Anywhere else in the area goes back to play; its button is here.
constexpr Zone InGamePlayOnZone{101, 127, 155, 141};
constexpr Zone InGameMenuFocusOrder[] = {InGameRestartZone,   InGameLeaveZone,  InGameHintsZone,
                                         InGameLevelInfoZone, InGamePlayOnZone, InGamePictureZone,
                                         InGameChangeTurnZone};
// The buttons as the menu box draws them, in the order of the zones: two
// pixels apart, inside their zones. The thin frame goes round a button in
// the two pixels outside it, touching no other.
constexpr Zone InGameMenuButtons[] = {
    {102, 102, 153, 112}, {158, 102, 213, 112}, {102, 115, 153, 125}, {158, 115, 213, 125},
    {102, 128, 153, 138}, {158, 128, 213, 138}, {102, 144, 213, 154}};
constexpr Zone outsideByOne(const Zone& z) {
    return {static_cast<int16_t>(z.left - 1), static_cast<int16_t>(z.top - 1),
            static_cast<int16_t>(z.right + 1), static_cast<int16_t>(z.bottom + 1)};
}
constexpr Zone InGameMenuFrames[] = {
    outsideByOne(InGameMenuButtons[0]), outsideByOne(InGameMenuButtons[1]),
    outsideByOne(InGameMenuButtons[2]), outsideByOne(InGameMenuButtons[3]),
    outsideByOne(InGameMenuButtons[4]), outsideByOne(InGameMenuButtons[5]),
    outsideByOne(InGameMenuButtons[6])};
constexpr FocusPlan InGameMenuFocus{
    .zones = InGameMenuFocusOrder,
    .zoneCount = 7,
    .firstFocus = 4,
    .frames = InGameMenuFrames,
    .frameWidth = ThinFocusFrame,
    .cancel = {1, (InGamePlayOnZone.left + InGamePlayOnZone.right) / 2,
               (InGamePlayOnZone.top + InGamePlayOnZone.bottom) / 2}};

// Play: the stone in hand steps from cell to cell of the board; cancelling
// is the right button, which opens the in-game menu; the options key asks
// for the options screen.
constexpr FocusPlan BoardFocus{
    .grid = {0, 0, CellSize, BoardColumns, BoardRows, TargetOffsetX, TargetOffsetY},
    .cancel = RightClickHere,
    .asksOptions = true};

// ---- options screen (TAV30.PCX in a window, TAV31.PCX in the browser) -------

// One row per option, top to bottom; the window's own come last and only
// where the game has a window.
enum class OptionRow : uint8_t {
    Language,
    Pace,
    Transitions,
    TargetFrame,
    IntroSkip,
    Sound,
    Volume,
    ColourMarks,
    TakeBack,
    SolverHelp,
    Scaling,
    FullScreen,
    ScreenshotScale,
};
constexpr int OptionRowCount = 13;
constexpr int PlayOptionRowCount = 10;  // the rows before the window's

// Two rows between the rows keep a focus frame clear of the neighbours' words.
constexpr int16_t OptionRowTop = 28, OptionRowStep = 12, OptionRowHeight = 10;
constexpr int16_t optionRowY(int row) {
    return static_cast<int16_t>(OptionRowTop + OptionRowStep * row);
}
// A click on a row sets its next value, except on the volume's row, whose
// buttons turn it down and up.
constexpr Zone optionRowZone(int row) {
    return {12, optionRowY(row), 307, static_cast<int16_t>(optionRowY(row) + OptionRowHeight - 1)};
}
constexpr int16_t VolumeRowY = optionRowY(static_cast<int>(OptionRow::Volume));
constexpr Zone OptionVolumeDownZone{200, VolumeRowY, 213, VolumeRowY + OptionRowHeight - 1};
constexpr Zone OptionVolumeUpZone{240, VolumeRowY, 253, VolumeRowY + OptionRowHeight - 1};
constexpr Zone OptionsBackZone{120, 185, 199, 198};

// The value a row shows, drawn by the program in its row; the volume's
// between its buttons.
constexpr TextField OptionValue{220, 0, TextAlign::Left, glyphs(12), NoShadow, TextGround::Dark};
constexpr TextField OptionVolumeValue{236,       VolumeRowY + 1, TextAlign::Right,
                                      glyphs(3), NoShadow,       TextGround::Dark};
constexpr TextField optionValueField(int row) {
    return row == static_cast<int>(OptionRow::Volume)
               ? OptionVolumeValue
               : OptionValue.atRow(static_cast<int16_t>(optionRowY(row) + 1));
}

// Tab goes down the rows (the volume's two buttons in its place) to the way
// back; cancelling goes back.
constexpr Zone WindowOptionsFocusOrder[] = {
    optionRowZone(0), optionRowZone(1),     optionRowZone(2),   optionRowZone(3),  optionRowZone(4),
    optionRowZone(5), OptionVolumeDownZone, OptionVolumeUpZone, optionRowZone(7),  optionRowZone(8),
    optionRowZone(9), optionRowZone(10),    optionRowZone(11),  optionRowZone(12), OptionsBackZone};
constexpr Zone PlayOptionsFocusOrder[] = {
    optionRowZone(0), optionRowZone(1), optionRowZone(2),     optionRowZone(3),
    optionRowZone(4), optionRowZone(5), OptionVolumeDownZone, OptionVolumeUpZone,
    optionRowZone(7), optionRowZone(8), optionRowZone(9),     OptionsBackZone};
constexpr FocusPlan WindowOptionsFocus{
    .zones = WindowOptionsFocusOrder, .zoneCount = 15, .cancel = RightClickHere};
constexpr FocusPlan PlayOptionsFocus{
    .zones = PlayOptionsFocusOrder, .zoneCount = 12, .cancel = RightClickHere};

// ---- level number dialog (box BO1.PCC at DialogBoxX, DialogBoxY) -----------

constexpr int16_t LevelDialogX = 80, LevelDialogY = 40;
constexpr int16_t LevelDialogW = 182, LevelDialogH = 102;
constexpr Zone LevelOkZone{219, 51, 246, 58};
constexpr Zone LevelDownZone{94, 108, 114, 130};
constexpr Zone LevelUpZone{228, 108, 247, 130};
// Left and Right step by one, as left clicks on the arrows do; Page Down
// and Page Up by five, as right clicks do. Cancelling is a right click off
// the zones, which leaves.
constexpr Zone LevelDialogFocusOrder[] = {LevelOkZone, LevelDownZone, LevelUpZone};
// The OK button reaches three rows above and below its zone.
constexpr Zone LevelDialogFrames[] = {{218, 47, 247, 61}, LevelDownZone, LevelUpZone};
constexpr StepClick LevelDialogSteps[] = {
    {Step::Left, 1, 1}, {Step::Right, 2, 1}, {Step::PageDown, 1, 2}, {Step::PageUp, 2, 2}};
constexpr FocusPlan LevelDialogFocus{.zones = LevelDialogFocusOrder,
                                     .zoneCount = 3,
                                     .frames = LevelDialogFrames,
                                     .cancel = {2, LevelDialogX + 6, LevelDialogY + 6},
                                     .stepClicks = LevelDialogSteps,
                                     .stepClickCount = 4};

// ---- confirmation dialogs (box BO3.PCC at ConfirmBoxX, ConfirmBoxY) --------

constexpr int16_t ConfirmBoxX = 10, ConfirmBoxY = 50;
constexpr Zone ConfirmYesZone{19, 169, 59, 181};
constexpr Zone ConfirmNoZone{133, 169, 192, 181};
// "No" is framed first, and cancelling answers it.
constexpr Zone ConfirmFocusOrder[] = {ConfirmYesZone, ConfirmNoZone};
constexpr FocusPlan ConfirmFocus{.zones = ConfirmFocusOrder,
                                 .zoneCount = 2,
                                 .firstFocus = 1,
                                 .cancel = {1, (ConfirmNoZone.left + ConfirmNoZone.right) / 2,
                                            (ConfirmNoZone.top + ConfirmNoZone.bottom) / 2}};

// ---- save and load screens: bands across the whole width -------------------

constexpr Zone WorkingFileBand{0, 47, 319, 61};
constexpr Zone LevelFileBand{0, 70, 319, 81};
constexpr Zone FileFocusOrder[] = {WorkingFileBand, LevelFileBand};
// The two wide buttons over the bands, two rows apart; the thin frame goes
// round a button in the two pixels outside it.
constexpr Zone FileButtons[] = {{4, 44, 315, 62}, {4, 65, 315, 83}};
constexpr Zone FileFrames[] = {outsideByOne(FileButtons[0]), outsideByOne(FileButtons[1])};
constexpr FocusPlan FileFocus{.zones = FileFocusOrder,
                              .zoneCount = 2,
                              .frames = FileFrames,
                              .frameWidth = ThinFocusFrame,
                              .cancel = RightClickHere};

// ---- level information screen ----------------------------------------------

constexpr Zone InfoClearZone{13, 11, 71, 24};
constexpr Zone InfoSaveZone{75, 11, 132, 24};
constexpr Zone InfoLoadZone{137, 11, 194, 24};
constexpr Zone InfoFocusOrder[] = {InfoClearZone, InfoSaveZone, InfoLoadZone};
constexpr FocusPlan InfoFocus{
    .zones = InfoFocusOrder, .zoneCount = 3, .firstFocus = 1, .cancel = RightClickHere};

// ---- two-player screens ----------------------------------------------------

constexpr Zone TurnLeaveZone{298, 6, 311, 25};
constexpr FocusPlan TurnScreenFocus{
    .zones = &TurnLeaveZone, .zoneCount = 1, .cancel = RightClickHere};

// The rule screen: the right button leaves, any other click goes on.
constexpr FocusPlan RuleFocus{.cancel = RightClickHere};

// ---- texts of the other screens ----------------------------------------------
// Screen coordinates unless a section says otherwise.

// Play: the four figures of the board's side strip (stones in the pouch,
// player, level, multiplier of at most 67).
constexpr TextField PouchCountText{305,         10,       TextAlign::Left,
                                   StonesWidth, NoShadow, TextGround::Dark};
constexpr TextField PlayerNumberText{308,       108,      TextAlign::Left,
                                     glyphs(1), NoShadow, TextGround::Dark};
constexpr TextField LevelNumberText{303,        165,      TextAlign::Left,
                                    LevelWidth, NoShadow, TextGround::Dark};
// A level of three digits starts one pixel further left, so that its last
// column stays off the screen's last one.
constexpr TextField LevelNumberWideText{302,        165,      TextAlign::Left,
                                        LevelWidth, NoShadow, TextGround::Dark};
constexpr int FirstWideLevel = 100;
constexpr TextField MultiplierText{305,       188,      TextAlign::Left,
                                   glyphs(2), NoShadow, TextGround::Light};

// Play: the score panel as shown (stones left and fewest left, score and
// best score).
constexpr int16_t ScorePanelRowY[2] = {22, 35};
constexpr TextField ScorePanelStones{100,         0,        TextAlign::Right,
                                     StonesWidth, NoShadow, TextGround::Dark};
constexpr TextField ScorePanelScore{176,        0,        TextAlign::Right,
                                    ScoreWidth, NoShadow, TextGround::Dark};

// Play: the bonus panel. "(points*multiplier)" on the screen over the panel
// shown at (10, 10); the points credited and the new score are drawn onto
// the stone sheet itself, into the panel's number field.
constexpr int16_t BonusPanelScreenX = 10, BonusPanelScreenY = 10;
constexpr TextField BonusCaseText{15, 15, TextAlign::Left, glyphs(15), NoShadow, TextGround::Dark};
constexpr TextField BonusCreditedText{
    233, 80, TextAlign::Left, ScoreWidth, NoShadow, TextGround::Light};  // sheet coordinates
constexpr TextField BonusScoreText{233,        94,       TextAlign::Left,
                                   ScoreWidth, NoShadow, TextGround::Dark};  // sheet coordinates

// The player set-up: the offer of a second name, and the name being typed,
// right-aligned, with its cursor two pixels right of it.
constexpr TextField SetupSecondPlayer{10,         22,       TextAlign::Left,
                                      glyphs(10), NoShadow, TextGround::Dark};
constexpr TextField SetupReturnHint{10,         33,       TextAlign::Left,
                                    glyphs(27), NoShadow, TextGround::Dark};
constexpr TextField SetupName{180, 180, TextAlign::Right, NameWidth, NoShadow, TextGround::Dark};
constexpr TextField SetupNameCursor{SetupName.x + 2, 180,      TextAlign::Left,
                                    glyphs(1),       NoShadow, TextGround::Dark};

// The rule screen: up to six explanation lines typed centred 10 pixels
// apart, the line of the highest score below them (on the last page, ten
// rows above the hint, which every page shows), and the hint how to go on.
constexpr int RuleLineCount = 6;
constexpr int16_t RuleLineStep = 10;
constexpr TextField RuleLines{168, 120, TextAlign::Centre, glyphs(50), NoShadow, TextGround::Dark};
constexpr int16_t ruleLineY(int line) {
    return static_cast<int16_t>(RuleLines.y + RuleLineStep * line);
}
// The note on sound and colour marks, over the first page's lines.
constexpr int16_t RuleAidsNoteY = ruleLineY(1);
constexpr uint8_t RuleAidsNoteColour = 6;
constexpr TextField RuleMaximumLine{168,        180,      TextAlign::Centre,
                                    glyphs(30), NoShadow, TextGround::Dark};
constexpr TextField RuleGoOnHint{15, 190, TextAlign::Left, 300, NoShadow, TextGround::Dark};

// The result screens: the caption, six rows of the table (shadows one pixel
// to the right) and the player's own line.
constexpr TextField ResultCaption{
    23, 18, TextAlign::Left, CaptionWidth, ShadowTwoDown, TextGround::Dark};
constexpr int16_t ResultRowY[6] = {80, 91, 103, 116, 130, 145};
constexpr TextField ResultName{40, 0, TextAlign::Left, NameWidth, ShadowRight, TextGround::Dark};
constexpr TextField ResultScore{200,        0,           TextAlign::Right,
                                ScoreWidth, ShadowRight, TextGround::Dark};
constexpr TextField ResultStones{280,         0,           TextAlign::Right,
                                 StonesWidth, ShadowRight, TextGround::Dark};
// The mark beside the row of the entry just made, right of the table.
constexpr TextField ResultEntryMark{300,       0,           TextAlign::Left,
                                    glyphs(1), ShadowRight, TextGround::Dark};
constexpr const char* ResultEntryMarkText = "<";
constexpr TextField ResultPlayerName{40,        190,      TextAlign::Left,
                                     NameWidth, NoShadow, TextGround::Dark};
constexpr TextField ResultPlayerScore{200,        190,      TextAlign::Right,
                                      ScoreWidth, NoShadow, TextGround::Dark};
constexpr TextField ResultPlayerStones{280,         190,      TextAlign::Right,
                                       StonesWidth, NoShadow, TextGround::Dark};

// The level information screen: its title, six rows of the table (shadows
// two pixels right and down), the player's figures and whose turn it is.
constexpr TextField InfoTitle{
    15, 35, TextAlign::Left, glyphs(17), ShadowTwoDown, TextGround::Dark};  // "LEVEL 200  SCORES"
constexpr int16_t InfoRowY[6] = {50, 61, 73, 86, 100, 115};
constexpr TextField InfoName{15, 0, TextAlign::Left, NameWidth, ShadowTwoDown, TextGround::Dark};
constexpr TextField InfoScore{
    140, 0, TextAlign::Right, ScoreWidth, ShadowTwoDown, TextGround::Dark};
constexpr TextField InfoStones{
    180, 0, TextAlign::Right, StonesWidth, ShadowTwoDown, TextGround::Dark};
constexpr int16_t InfoFigureRowY[2] = {150, 160};  // now, best
constexpr TextField InfoFigureScore{176,        0,        TextAlign::Right,
                                    ScoreWidth, NoShadow, TextGround::Dark};
constexpr TextField InfoFigureStones{112,         0,        TextAlign::Right,
                                     StonesWidth, NoShadow, TextGround::Dark};
constexpr TextField InfoTurnLine{26, 174, TextAlign::Left, 120, NoShadow, TextGround::Dark};

// The level number dialog: the number, dark grey on the dialog's display.
constexpr TextField LevelDialogNumber{177,        116,      TextAlign::Right,
                                      LevelWidth, NoShadow, TextGround::Light};

// The confirmation dialogs, in box coordinates: two question lines (higher
// up for saving), and the file's name under them when saving or loading.
constexpr TextField ConfirmLines[2] = {{15, 80, TextAlign::Left, 168, NoShadow, TextGround::Dark},
                                       {15, 90, TextAlign::Left, 168, NoShadow, TextGround::Dark}};
constexpr TextField ConfirmSaveLines[2] = {ConfirmLines[0].atRow(69), ConfirmLines[1].atRow(79)};
constexpr TextField ConfirmLoadFileName{15,         106,      TextAlign::Left,
                                        glyphs(12), NoShadow, TextGround::Dark};
constexpr TextField ConfirmSaveFileName = ConfirmLoadFileName.atRow(94);

// Saving and loading: the two offered files with their levels, the notes of
// the save screen, the way out, and the notice that nothing is saved.
constexpr TextField FileChoices[2] = {
    {40, 50, TextAlign::Left, 204, ShadowRightDown, TextGround::Dark},
    {40, 70, TextAlign::Left, 204, ShadowRightDown, TextGround::Dark}};
constexpr TextField FileChoiceLevels[2] = {
    {270, 50, TextAlign::Right, LevelWidth, ShadowRightDown, TextGround::Dark},
    {270, 70, TextAlign::Right, LevelWidth, ShadowRightDown, TextGround::Dark}};
constexpr TextField SaveNotes[2] = {
    {20, 100, TextAlign::Left, 216, ShadowRightDown, TextGround::Dark},
    {20, 110, TextAlign::Left, 216, ShadowRightDown, TextGround::Dark}};
constexpr TextField FileWayOut{30, 170, TextAlign::Left, 150, ShadowRightDown, TextGround::Light};
constexpr TextField NoSavedGame{160,        50,         TextAlign::Centre,
                                glyphs(30), ShadowDown, TextGround::Dark};

// The two-player screens: the level number, each player's three figures
// (stones laid, stones left, score), "FERTIG oder RAUS" (turn change only)
// and name, and on the turn change the line naming the next player.
constexpr TextField TurnLevel{
    80, 80, TextAlign::Right, LevelWidth, ShadowRightDown, TextGround::Dark};
constexpr int16_t TurnFigureY[2][3] = {{103, 115, 128}, {153, 167, 180}};
constexpr TextField TurnFigure{306, 0, TextAlign::Right, ScoreWidth, NoShadow, TextGround::Dark};
constexpr TextField TurnDoneMarks[2] = {
    {47, 99, TextAlign::Left, glyphs(16), ShadowRightDown, TextGround::Light},
    {47, 150, TextAlign::Left, glyphs(16), ShadowRightDown, TextGround::Light}};
constexpr TextField TurnNames[2] = {
    {70, 128, TextAlign::Left, NameWidth, ShadowRightDown, TextGround::Dark},
    {70, 180, TextAlign::Left, NameWidth, ShadowRightDown, TextGround::Dark}};
constexpr TextField TurnNextPlayer{
    100, 80, TextAlign::Left, 162, ShadowRightDown, TextGround::Dark};
// The inside of the second player's panel, left empty in a one-player game.
constexpr Zone TurnSecondPanelInside{11, 147, 308, 194};

// Boxes of play: the name of the player who begins, typed centred into the
// starter box; both players' lines of the both-scores box.
constexpr TextField StarterName{168, 120, TextAlign::Centre, NameWidth, NoShadow, TextGround::Dark};
constexpr int16_t BothScoresRowY[2] = {90, 110};
constexpr TextField BothScoresName{
    20, 0, TextAlign::Left, NameWidth, ShadowRightDown, TextGround::Dark};
constexpr TextField BothScoresScore{
    300, 0, TextAlign::Right, ScoreWidth, ShadowRightDown, TextGround::Dark};
constexpr TextField BothScoresDoneMark{
    110, 0, TextAlign::Left, glyphs(16), ShadowRightDown, TextGround::Dark};

// ---- notices (box BO4.PCC at NoticeBoxX, NoticeBoxY) -------------------------

// What could not be kept or played: a headline, the reason or the file's
// name under it, and the way on; centred on the screen.
constexpr int16_t NoticeBoxX = 30, NoticeBoxY = 66, NoticeBoxW = 260, NoticeBoxH = 60;
constexpr TextField NoticeLines[3] = {
    {160, NoticeBoxY + 12, TextAlign::Centre, glyphs(36), ShadowRightDown, TextGround::Dark},
    {160, NoticeBoxY + 26, TextAlign::Centre, glyphs(36), ShadowRightDown, TextGround::Dark},
    {160, NoticeBoxY + 42, TextAlign::Centre, glyphs(36), ShadowRightDown, TextGround::Dark}};
