/*
 * Lists where the program's own texts fall on the pictures, screen by screen, each with a long
 * sample, its field and its colour. placedTexts builds the lists of all languages on its first
 * call, running placeTexts on each language's table. That function lets a Places object walk
 * through the screens, whose methods append to one shared list through add. Fields keep the
 * coordinates the game uses, and an offset tells how far the picture is shifted on the screen.
 * sampleLeft and pictureZone subtract that offset to get places on the picture itself.
 */
#include "datagen/text_places.h"

#include "screens/texts.h"
#include "storage/save_file.h"

namespace {

// The longest contents: a name of ten characters (a typed space becomes
// '_', which reaches into the glyphs' lowest row), the largest score, the
// most stones and the last level.
const std::string Name = "HANS_PETER";
// The largest value of an unsigned 32-bit number, ten digits long.
const std::string Score = "4294967295";
const std::string Stones = "72";
// Kept as text because it is also joined into captions and questions.
const std::string Level = "200";

// The longest of the rule lines typed on row `line` of any page.
const RuleLine& longestRuleLine(const GameTexts& texts, int line) {
    // Stays null until a line on the wanted row is found, so the first match is taken whatever its
    // length.
    const RuleLine* longest = nullptr;
    for (const auto& page : texts.rulePages) {
        for (const RuleLine& candidate : page) {
            // A null text ends the lines of a page. Only this page is left, and the search goes on
            // with the next.
            if (candidate.text == nullptr) break;
            // Lines are matched by their height on the page and not by their index, as a page need
            // not use every row.
            if (candidate.y != ruleLineY(line)) continue;
            // Compared by the advance of the text. Of two equally long lines the earlier one
            // stays.
            if (longest == nullptr || textAdvance(candidate.text) > textAdvance(longest->text)) {
                longest = &candidate;
            }
        }
    }
    // At least one page must have a line on the row asked for, since the pointer is followed
    // without a check.
    return *longest;
}

// Gathers the placed texts of one language. Each method below adds the texts of one screen or of a
// group of related screens, and none depends on another having run first.
class Places {
public:
    explicit Places(const GameTexts& table) : texts(table) {}

    // Only a reference, so the table must outlive this object. It has to stand before the caption,
    // because members are initialised in the order they are declared and the caption reads it.
    const GameTexts& texts;
    // The level caption with a three-digit level, shared by the main menu and the result screens.
    const std::string caption = texts.levelCaption + Level;
    std::vector<PlacedText> list;

    const QuestionLines& question(Question asked) const {
        // The value of the question is its index, so the table must keep the order of the
        // enumeration.
        return texts.questions[static_cast<int>(asked)];
    }

    void add(const char* screen, const char* picture, const TextField& field,
             const std::string& sample, uint8_t colour, int16_t offsetX = 0, int16_t offsetY = 0) {
        // The offset is the picture's place on the screen less its place in its file. It stays 0
        // where the field's coordinates are already those of the picture.
        list.push_back({screen, picture, field, offsetX, offsetY, sample, colour});
    }

    void mainMenu() {
        const char* s = "MAIN MENU";
        add(s, "TAV7.PCX", MenuLevelCaption, caption, 31);
        // A marker is placed at each position it can take, not just at that of one chosen setting.
        for (const TextField& marker : MenuStoneSetMarkers) add(s, "TAV7.PCX", marker, "<", 31);
        for (const TextField& marker : MenuBackgroundMarkers) add(s, "TAV7.PCX", marker, ">", 31);
        add(s, "TAV7.PCX", MenuOnePlayer, "1", 31);
        add(s, "TAV7.PCX", MenuTwoPlayers, "2", 31);
        add(s, "TAV7.PCX", MenuBestName, Name, 10);
        add(s, "TAV7.PCX", MenuBestScore, Score, 10);
        add(s, "TAV7.PCX", MenuBestStones, Stones, 10);
    }

    // The longest value a row of the options screen may show: the numbers
    // of the volume and the screenshot scale at their longest, the name of
    // every language (the row names each in its own words).
    std::string longestOptionValue(int row) const {
        std::string longest;
        // Keeps the longer of the two texts by advance, so the order in which the candidates come
        // does not change the length found.
        auto take = [&longest](const char* text) {
            if (textAdvance(text) > textAdvance(longest.c_str())) longest = text;
        };
        if (static_cast<OptionRow>(row) == OptionRow::Volume) take("100");
        if (static_cast<OptionRow>(row) == OptionRow::ScreenshotScale) take("16X");
        if (static_cast<OptionRow>(row) == OptionRow::Language) {
            // The name is taken from each language's own table and not from the one being placed,
            // so this row gets the same sample in all languages.
            for (const LanguageFacts& facts : Languages) take(textsOf(facts.language).languageName);
        }
        const TextField field = optionValueField(row);
        forEachOptionValue(texts, [&](const FieldText& text) {
            // The values of all rows pass through here, and those of this row are told by the
            // position of their field. If none matches and none of the cases above applies, the
            // sample stays empty.
            if (text.field.x == field.x && text.field.y == field.y) take(text.text);
        });
        return longest;
    }

    void options() {
        const struct {
            const char* screen;
            const char* picture;
            int rows;
        } screens[] = {{"OPTIONS", "TAV30.PCX", OptionRowCount},
                       {"OPTIONS IN THE BROWSER", "TAV31.PCX", PlayOptionRowCount}};
        // Both pictures use the same fields, counted from row 0. The browser's screen differs in
        // its picture and in how many rows it takes.
        for (const auto& screen : screens) {
            for (int row = 0; row < screen.rows; ++row) {
                add(screen.screen, screen.picture, optionValueField(row), longestOptionValue(row),
                    31);
            }
        }
    }

    void play() {
        const char* boards[3] = {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"};
        const char* sheets[4] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};
        // The same fields are placed on each of the three boards, because the figures must fit and
        // stay legible on all of them.
        for (const char* board : boards) {
            add("PLAY", board, PouchCountText, "66", 12);
            add("PLAY", board, PlayerNumberText, "2", 31);
            // One and two digits stand one pixel further right; the previews
            // show the three.
            add("PLAY: TWO-DIGIT LEVEL", board, LevelNumberText, "99", 31);
            // A level of three digits has a field of its own, so both this one and the two-digit
            // one above are listed.
            add("PLAY", board, LevelNumberWideText, Level, 31);
            add("PLAY", board, MultiplierText, "67", 0);
        }
        // The score panel is shown at ScorePanelScreenX/Y, the bonus panel
        // at BonusPanelScreenX/Y; the bonus figures lie on the sheet itself.
        const auto panelX = static_cast<int16_t>(ScorePanelScreenX - ScorePanelX);
        const auto panelY = static_cast<int16_t>(ScorePanelScreenY - ScorePanelY);
        const auto bonusX = static_cast<int16_t>(BonusPanelScreenX - BonusPanelX);
        const auto bonusY = static_cast<int16_t>(BonusPanelScreenY - BonusPanelY);
        for (const char* sheet : sheets) {
            for (int row = 0; row < 2; ++row) {
                // The two rows share the columns of one field, which atRow moves to the row's
                // height. The colours tell the rows apart: 42 and 12 in the first, 46 and 6 in the
                // second.
                const int16_t y = ScorePanelRowY[row];
                add("SCORE PANEL", sheet, ScorePanelStones.atRow(y), "66", row == 0 ? 42 : 46,
                    panelX, panelY);
                add("SCORE PANEL", sheet, ScorePanelScore.atRow(y), Score, row == 0 ? 12 : 6,
                    panelX, panelY);
            }
            // This field is given in screen coordinates and needs the offset of the bonus panel,
            // unlike the two after it.
            add("BONUS", sheet, BonusCaseText, "(100000000*67)", 31, bonusX, bonusY);
            add("BONUS", sheet, BonusCreditedText, Score, 0);
            add("BONUS", sheet, BonusScoreText, Score, 6);
        }
    }

    void setUp() {
        const char* s = "PLAYER SET-UP";
        add(s, "TAV9.PCX", SetupSecondPlayer, texts.secondPlayer, 31);
        add(s, "TAV9.PCX", SetupReturnHint, texts.declineHint, 31);
        add(s, "TAV9.PCX", SetupName, Name, 15);
        // The cursor has a field of its own and is listed beside the longest name, as the two can
        // stand on the screen together.
        add(s, "TAV9.PCX", SetupNameCursor, "<", 31);
    }

    void rules() {
        // The longest line of each row any page uses, and the two last rows:
        // the hint how to go on (every page) and the line of the highest
        // score (the last page only).
        for (int line = 0; line < RuleLineCount; ++line) {
            // The line brings its own field and colour along, so the sample is shown just as the
            // page that holds it would show it.
            const RuleLine& longest = longestRuleLine(texts, line);
            add("RULES", "TAV8.PCX", ruleLineField(longest), longest.text, longest.colour);
        }
        add("RULES", "TAV8.PCX", RuleGoOnHint, texts.ruleGoOnHint, 2);
        // Placed by its own height, not by a row number, since it is not one of the typed rule
        // lines.
        add("RULES: FIRST PAGE", "TAV8.PCX", RuleLines.atRow(RuleAidsNoteY), texts.ruleAidsNote,
            RuleAidsNoteColour);
        for (const RuleLine& line : texts.rulePages[RulePageCount - 1]) {
            if (line.text == nullptr) break;
            // Skips the lines above the last regular row. That row itself and whatever lies below
            // it are kept.
            if (line.y < ruleLineY(RuleLineCount - 1)) continue;
            add("RULES: LAST PAGE", "TAV8.PCX", ruleLineField(line), line.text, line.colour);
        }
        // Listed again under this screen's name, so that the hint is also seen together with the
        // last page's lines.
        add("RULES: LAST PAGE", "TAV8.PCX", RuleGoOnHint, texts.ruleGoOnHint, 2);
    }

    void results() {
        for (const char* picture : {"TAV10.PCX", "TAV15.PCX"}) {
            // The fifth character is the second digit of the picture's number: '0' in TAV10, '5'
            // in TAV15.
            const char* s = picture[4] == '0' ? "RESULT: CLEARED" : "RESULT: ENDED";
            add(s, picture, ResultCaption, caption, 31);
            for (int i = 0; i < 6; ++i) {
                // The rows take the colours 42, 31, 46, 48, 50 and 52. The second would come out
                // as 44 by the formula and is set to 31 instead.
                const auto colour = static_cast<uint8_t>(i == 1 ? 31 : 40 + 2 * (i + 1));
                const int16_t y = ResultRowY[i];
                add(s, picture, ResultName.atRow(y), Name, colour);
                add(s, picture, ResultScore.atRow(y), Score, colour);
                add(s, picture, ResultStones.atRow(y), Stones, colour);
                // The mark is placed on all six rows, so its room is known wherever it appears.
                add(s, picture, ResultEntryMark.atRow(y), ResultEntryMarkText, 31);
            }
            add(s, picture, ResultPlayerName, Name, 31);
            add(s, picture, ResultPlayerScore, Score, 12);
            add(s, picture, ResultPlayerStones, "66", 42);
        }
    }

    void levelInfo() {
        const char* s = "LEVEL INFO";
        add(s, "TAV6.PCX", InfoTitle, texts.infoTitle.before + Level + texts.infoTitle.after, 31);
        for (int i = 0; i < 6; ++i) {
            // Counts down in steps of two from 13 in the first row to 3 in the sixth.
            const auto colour = static_cast<uint8_t>(13 - 2 * i);
            add(s, "TAV6.PCX", InfoName.atRow(InfoRowY[i]), Name, colour);
            add(s, "TAV6.PCX", InfoScore.atRow(InfoRowY[i]), Score, colour);
            add(s, "TAV6.PCX", InfoStones.atRow(InfoRowY[i]), Stones, colour);
        }
        for (int row = 0; row < 2; ++row) {
            const int16_t y = InfoFigureRowY[row];
            // The same colours as in the score panel: 12 and 42 for the first row, 6 and 46 for
            // the second.
            add(s, "TAV6.PCX", InfoFigureScore.atRow(y), Score, row == 0 ? 12 : 6);
            add(s, "TAV6.PCX", InfoFigureStones.atRow(y), "66", row == 0 ? 42 : 46);
        }
        add(s, "TAV6.PCX", InfoTurnLine, texts.infoTurn + Name, 31);
    }

    void dialogs() {
        // The dialog's field is in screen coordinates, so the box's own corner is the offset. The
        // confirmation fields below are passed without one.
        add("LEVEL DIALOG", "BO1.PCC", LevelDialogNumber, Level, 8, LevelDialogX, LevelDialogY);
        const QuestionLines& quit = question(Question::QuitProgram);
        const QuestionLines& load = question(Question::LoadGame);
        const QuestionLines& save = question(Question::SaveGame);
        add("CONFIRM: QUIT", "BO3.PCC", ConfirmLines[0], quit.first, 31);
        add("CONFIRM: QUIT", "BO3.PCC", ConfirmLines[1], quit.second, 31);
        const QuestionLines& clear = question(Question::ClearTable);
        add("CONFIRM: CLEAR", "BO3.PCC", ConfirmLines[0], clear.first, 31);
        // Where a language needs words after the level number, the line is put together from both
        // parts with the number between them. A null afterLevel means that the second line stands
        // alone, without a number.
        add("CONFIRM: CLEAR", "BO3.PCC", ConfirmLines[1],
            clear.afterLevel == nullptr ? clear.second : clear.second + Level + clear.afterLevel,
            31);
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLines[0], load.first, 31);
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLines[1], load.second, 31);
        // The file name is made for level 200, the same level as in the other samples, so that it
        // has three digits as well.
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLoadFileName, levelSaveFileName(200).text, 7);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveLines[0], save.first, 31);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveLines[1], save.second, 31);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveFileName, WorkingSaveFileName, 7);
    }

    void files() {
        const char* wayOut = texts.fileWayOut;
        add("SAVE", "TAV19.PCX", FileChoices[0], texts.saveChoices[0], 31);
        add("SAVE", "TAV19.PCX", FileChoices[1], texts.saveChoices[1], 31);
        // Of the two choices for saving only the second shows a level, while both choices for
        // loading do.
        add("SAVE", "TAV19.PCX", FileChoiceLevels[1], Level, 12);
        add("SAVE", "TAV19.PCX", SaveNotes[0], texts.saveNotes[0], 42);
        add("SAVE", "TAV19.PCX", SaveNotes[1], texts.saveNotes[1], 42);
        add("SAVE", "TAV19.PCX", FileWayOut, wayOut, 8);
        add("LOAD", "TAV20.PCX", FileChoices[0], texts.loadChoices[0], 31);
        add("LOAD", "TAV20.PCX", FileChoices[1], texts.loadChoices[1], 31);
        add("LOAD", "TAV20.PCX", FileChoiceLevels[0], Level, 12);
        add("LOAD", "TAV20.PCX", FileChoiceLevels[1], Level, 12);
        add("LOAD", "TAV20.PCX", FileWayOut, wayOut, 8);
        // This state has its own screen name, as the message replaces the choices and should not
        // be measured together with them.
        add("LOAD: NOTHING SAVED", "TAV20.PCX", NoSavedGame, texts.nothingSaved, 31);
        add("LOAD: NOTHING SAVED", "TAV20.PCX", FileWayOut, wayOut, 8);
        // While the confirmation box is up only the level numbers stay,
        // right of the box.
        add("SAVE: ASKED", "TAV19.PCX", FileChoiceLevels[1], Level, 12);
        add("LOAD: ASKED", "TAV20.PCX", FileChoiceLevels[0], Level, 12);
        add("LOAD: ASKED", "TAV20.PCX", FileChoiceLevels[1], Level, 12);
    }

    void twoPlayers() {
        for (const char* picture : {"TAV17.PCX", "TAV18.PCX"}) {
            // The fifth character tells the pictures apart: '7' in TAV17, '8' in TAV18.
            const bool turnChange = picture[4] == '7';
            const char* s = turnChange ? "TURN CHANGE" : "TWO-PLAYER SUMMARY";
            add(s, picture, TurnLevel, Level, 10);
            for (int player = 0; player < 2; ++player) {
                // In the order of the rows in TurnFigureY: stones, the two-digit count, then the
                // score.
                const std::string figures[3] = {Stones, "66", Score};
                for (int k = 0; k < 3; ++k) {
                    add(s, picture, TurnFigure.atRow(TurnFigureY[player][k]), figures[k], 31);
                }
                if (turnChange) add(s, picture, TurnDoneMarks[player], texts.doneMark, 8);
                add(s, picture, TurnNames[player], Name, 31);
            }
            if (turnChange) {
                add(s, picture, TurnNextPlayer,
                    texts.nextPlayer.before + Name + texts.nextPlayer.after, 31);
            } else {
                const std::string winner = texts.winner.before + Name + texts.winner.after;
                const std::string drawn = texts.drawnGame;
                // The line holds either the winner or the drawn game, and the one with more
                // characters is placed. The winner's line is measured with the ten-character name
                // already in it.
                add(s, picture, TurnNextPlayer, winner.size() > drawn.size() ? winner : drawn, 14);
            }
        }
        add("STARTER BOX", "BOX.PIC", StarterName, Name, 31);
        // Two boxes share the sample name: the starter box has it once, this one on each of its
        // rows with a score and a mark.
        for (const int16_t y : BothScoresRowY) {
            add("BOTH SCORES", "BOX3.PIC", BothScoresName.atRow(y), Name, 31);
            add("BOTH SCORES", "BOX3.PIC", BothScoresScore.atRow(y), Score, 31);
            add("BOTH SCORES", "BOX3.PIC", BothScoresDoneMark.atRow(y), texts.doneMark, 9);
        }
    }

    // The notice box with the longest headline and the longest line under it.
    void notices() {
        std::string headline = texts.levelUnplayable;
        // Compares by number of characters and keeps the earlier text when two are equal.
        auto longer = [](std::string& longest, const std::string& text) {
            if (text.size() > longest.size()) longest = text;
        };
        for (const char* text : texts.notKept) longer(headline, text);
        for (const Surround& around : {texts.saveSetAside, texts.saveNotLoaded}) {
            // The file name is put in before comparing, since it adds eleven characters to these
            // headlines and to none of the plain ones.
            longer(headline, around.before + std::string("STGLAST.DAT") + around.after);
        }
        // In these groups entry 0 is the headline and entry 1 the line under it. The last group
        // also has an entry 2, for the line that tells how to go on.
        longer(headline, texts.alreadyOpen[0]);
        longer(headline, texts.filesNotKept[0]);
        longer(headline, texts.playsElsewhere[0]);
        std::string line =
            texts.damagedFile.before + std::string("STGLAST.DAT") + texts.damagedFile.after;
        for (const char* text : texts.writeProblems) longer(line, text);
        for (const char* text : texts.saveRefusals) longer(line, text);
        longer(line, texts.alreadyOpen[1]);
        longer(line, texts.filesNotKept[1]);
        longer(line, texts.playsElsewhere[1]);
        std::string wayOn = texts.noticeWayOn;
        longer(wayOn, texts.playsElsewhere[2]);
        const char* s = "NOTICE";
        // Each of the three lines is the longest for its own row, so together they need not form a
        // notice that the game shows. What counts is the room each row needs.
        add(s, "BO4.PCC", NoticeLines[0], headline, 14, NoticeBoxX, NoticeBoxY);
        add(s, "BO4.PCC", NoticeLines[1], line, 31, NoticeBoxX, NoticeBoxY);
        add(s, "BO4.PCC", NoticeLines[2], wayOn, 7, NoticeBoxX, NoticeBoxY);
    }
};

}  // namespace

// The list keeps the order of these calls, so the texts of one screen stay together.
std::vector<PlacedText> placeTexts(const GameTexts& texts) {
    Places places(texts);
    places.mainMenu();
    places.options();
    places.play();
    places.setUp();
    places.rules();
    places.results();
    places.levelInfo();
    places.dialogs();
    places.files();
    places.twoPlayers();
    places.notices();
    return places.list;
}

// The first call places the texts of all languages, and later calls only look one up. The
// reference stays valid for as long as the program runs.
const std::vector<PlacedText>& placedTexts(Language language) {
    // Placed once for each language of the list.
    static const std::vector<std::vector<PlacedText>> placed = [] {
        std::vector<std::vector<PlacedText>> all;
        for (const LanguageFacts& facts : Languages)
            all.push_back(placeTexts(textsOf(facts.language)));
        return all;
    }();
    // The lists were added in the order of Languages, so that order must match the values of the
    // enumeration.
    return placed[static_cast<size_t>(language)];
}

// The column on the picture where the sample's first character starts. All characters count with
// the full advance, spaces too, unlike in textWidth, where a space is narrower.
int sampleLeft(const PlacedText& text) {
    const int length = static_cast<int>(text.sample.size());
    int x = text.field.x;
    if (text.field.align == TextAlign::Right) x -= GlyphAdvance * length;
    // Multiplied before halving, so an odd number of characters loses at most half a pixel and not
    // half a glyph.
    if (text.field.align == TextAlign::Centre) x -= GlyphAdvance * length / 2;
    // From the screen to the picture: column 200 on a picture shifted by 150 is its column 50.
    return x - text.offsetX;
}

Zone pictureZone(const PlacedText& text) {
    // The zone comes in the field's own coordinates. All four edges are moved by the same offset,
    // so its size is kept.
    const Zone zone = fieldZone(text.field);
    // The subtraction is done in int, and braces do not allow narrowing it back, hence the casts.
    return {static_cast<int16_t>(zone.left - text.offsetX),
            static_cast<int16_t>(zone.top - text.offsetY),
            static_cast<int16_t>(zone.right - text.offsetX),
            static_cast<int16_t>(zone.bottom - text.offsetY)};
}
