// The texts the program draws onto its screens and prints at its end, one
// table per language: GermanTexts holds the game's German words as they
// always were, EnglishTexts the same in English. gameTexts() answers the
// table of the language the player chose. Every text of a table fits the field it is
// drawn in (layout.h), which forEachFieldText lets a check walk through.
// Texts are code page 437 and use only glyphs the game's font has.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "screens/dialogs.h"
#include "screens/layout.h"

constexpr int RulePageCount = 10;
// The explanation lines of a rule page, and on the last page the line of
// the highest score (RuleMaximumLine) after them.
constexpr int RulePageLines = RuleLineCount + 1;

// A line of a rule page, typed centred: at ruleLineY(n) in RuleLines, or at
// RuleMaximumLine.y; headlines in colour 12, the explanation in 31, the
// highest score in 6. A page's lines end at the first without text.
struct RuleLine {
    int16_t y;
    uint8_t colour;
    const char* text;
};

// A text drawn around a name or a number: `before`, the name or number, `after`.
struct Surround {
    const char* before;
    const char* after;
};

// The files whose failed write the player is told about, in the order of
// GameTexts::notKept.
enum class KeptFile : uint8_t { SavedGame, HighScores, Progress, Settings };
constexpr int KeptFileCount = 4;
// The reasons a write fails, in the order of WriteProblem from DiskFull on.
constexpr int WriteProblemCount = 5;
// The reasons a saved game is not loaded, in the order of SaveRefusal from
// Missing on.
constexpr int SaveRefusalCount = 5;

// The two lines of a confirmation dialog's question. With `afterLevel` set,
// the second line goes on with the current level's number and that text.
struct QuestionLines {
    const char* first;
    const char* second;
    const char* afterLevel = nullptr;
};

// The values the options screen shows in its rows.
struct OptionWords {
    const char* yes;
    const char* no;
    const char* originalPace;
    const char* quickPace;
    const char* dissolve;
    const char* cut;
    const char* scalings[3];  // in the order of PictureScaling
    const char* windowSize;   // screenshots at the window's size
};

struct GameTexts {
    // The player set-up: the offer of a second name, and how to decline it.
    const char* secondPlayer;
    const char* declineHint;
    // Before the level number in the captions of the main menu and the
    // result screens.
    const char* levelCaption;
    // The rule screen: each page's lines, and under every page but the last
    // the hint how to go on.
    RuleLine rulePages[RulePageCount][RulePageLines];
    const char* ruleGoOnHint;
    // Over the first page's lines: that the key M switches the sound and
    // that the stones can carry colour marks.
    const char* ruleAidsNote;
    // The level information screen: its title around the level number, and
    // the line that names whose turn it is, before the name.
    Surround infoTitle;
    const char* infoTurn;
    // The confirmation dialogs, in the order of Question.
    QuestionLines questions[QuestionCount];
    // Saving and loading: the two offered files of each screen, the notes
    // of the save screen, the way out, and the notice that nothing is saved
    // (the level numbers follow the choices in fields of their own).
    const char* saveChoices[2];
    const char* saveNotes[2];
    const char* loadChoices[2];
    const char* fileWayOut;
    const char* nothingSaved;
    // The two-player screens and boxes: the mark of a player who is done,
    // and on the turn change the line around the next player's name.
    const char* doneMark;
    Surround nextPlayer;
    // On the summary after both players are done: the line around the
    // winner's name, or the line of a draw.
    Surround winner;
    const char* drawnGame;
    // The headline shown for a moment after a game was saved.
    const char* savedMark;
    // Printed on the text screen when the program ends.
    const char* closingLine;
    // The notices: the headline for each file that could not be written (in
    // the order of KeptFile) and the reasons why (in the order of
    // WriteProblem from DiskFull on); the headline of a level that cannot be
    // played and the line around its file's name; the way on.
    const char* notKept[KeptFileCount];
    const char* writeProblems[WriteProblemCount];
    const char* levelUnplayable;
    Surround damagedFile;
    // A saved game that was not loaded: the headline around its file's
    // name when the file was set aside and when it was kept, and why (in
    // the order of SaveRefusal from Missing on).
    Surround saveSetAside;
    Surround saveNotLoaded;
    const char* saveRefusals[SaveRefusalCount];
    // Another copy of the game runs on the same files: headline and line.
    const char* alreadyOpen[2];
    // The browser keeps no files (its storage is switched off): headline
    // and line.
    const char* filesNotKept[2];
    // In the browser another tab plays the game: headline, the line that a
    // click takes it over here, and what the other tab then does.
    const char* playsElsewhere[3];
    const char* noticeWayOn;
    // The notice over the result of a practice game (a stone taken back,
    // the solver asked): its headline and the line that it is not entered.
    const char* practiceGame;
    const char* practiceNotEntered;
    // The options screen: its values, and the table's own language by its
    // name in it, as the language row shows it.
    OptionWords optionValues;
    const char* languageName;
};

extern const GameTexts GermanTexts;
extern const GameTexts EnglishTexts;

// The table of a language, and of the language the player chose.
const GameTexts& textsOf(Language language);
const GameTexts& gameTexts();

// ---- the fields the texts are drawn in ---------------------------------------

// What the program draws between a text and the rest of its line.
enum class Insertion : uint8_t {
    Nothing,
    Name,      // a player's name: at most LongestName characters
    Level,     // a level number: at most three digits
    FileName,  // a level or save file's name: at most "STGLAST.DAT"
};

// A text of a table in its field: `text`, then the insertion at its longest,
// then `after`.
struct FieldText {
    TextField field;
    const char* text;
    Insertion insertion = Insertion::Nothing;
    const char* after = "";
};

constexpr int insertionCharacters(Insertion insertion) {
    if (insertion == Insertion::Name) return LongestName;
    if (insertion == Insertion::Level) return 3;
    if (insertion == Insertion::FileName) return 11;
    return 0;
}

// The width the whole line takes the way the field measures it (see
// fitsField): pen advance, or 6 per character for centred fields.
constexpr int fieldTextWidth(const FieldText& text) {
    int characters = insertionCharacters(text.insertion);
    for (const char* p = text.text; *p != '\0'; ++p) ++characters;
    for (const char* p = text.after; *p != '\0'; ++p) ++characters;
    if (text.field.align == TextAlign::Centre) return GlyphAdvance * characters;
    return textAdvance(text.text) + GlyphAdvance * insertionCharacters(text.insertion) +
           textAdvance(text.after);
}

constexpr bool fitsItsField(const FieldText& text) {
    return fieldTextWidth(text) <= text.field.width;
}

// The field a rule line is typed in.
constexpr TextField ruleLineField(const RuleLine& line) {
    return line.y == RuleMaximumLine.y ? RuleMaximumLine : RuleLines.atRow(line.y);
}

// Calls visit(FieldText) for every value text the options screen may show
// in each row (the numbers of the volume and the screenshot scale are no
// texts of the table).
template <typename Visit>
constexpr void forEachOptionValue(const GameTexts& texts, Visit&& visit) {
    const OptionWords& words = texts.optionValues;
    for (int row = 0; row < OptionRowCount; ++row) {
        const TextField field = optionValueField(row);
        switch (static_cast<OptionRow>(row)) {
            case OptionRow::Language:
                visit(FieldText{field, texts.languageName});
                break;
            case OptionRow::Pace:
                visit(FieldText{field, words.originalPace});
                visit(FieldText{field, words.quickPace});
                break;
            case OptionRow::Transitions:
                visit(FieldText{field, words.dissolve});
                visit(FieldText{field, words.cut});
                break;
            case OptionRow::Scaling:
                for (const char* scaling : words.scalings) visit(FieldText{field, scaling});
                break;
            case OptionRow::ScreenshotScale:
                visit(FieldText{field, words.windowSize});
                break;
            case OptionRow::Volume:
                break;
            default:
                visit(FieldText{field, words.yes});
                visit(FieldText{field, words.no});
                break;
        }
    }
}

// Calls visit(FieldText) for every text of the table that is drawn onto a
// screen, in the field it is drawn in (a text drawn in several fields once
// for each). The closing line is printed, not drawn, and is not visited.
template <typename Visit>
constexpr void forEachFieldText(const GameTexts& texts, Visit&& visit) {
    visit(FieldText{SetupSecondPlayer, texts.secondPlayer});
    visit(FieldText{SetupReturnHint, texts.declineHint});
    visit(FieldText{MenuLevelCaption, texts.levelCaption, Insertion::Level});
    visit(FieldText{ResultCaption, texts.levelCaption, Insertion::Level});
    for (const auto& page : texts.rulePages) {
        for (const RuleLine& line : page) {
            if (line.text == nullptr) break;
            visit(FieldText{ruleLineField(line), line.text});
        }
    }
    visit(FieldText{RuleGoOnHint, texts.ruleGoOnHint});
    visit(FieldText{RuleLines.atRow(RuleAidsNoteY), texts.ruleAidsNote});
    visit(FieldText{InfoTitle, texts.infoTitle.before, Insertion::Level, texts.infoTitle.after});
    visit(FieldText{InfoTurnLine, texts.infoTurn, Insertion::Name});
    for (int k = 0; k < QuestionCount; ++k) {
        const bool saving = k == static_cast<int>(Question::SaveGame);
        const TextField* lines = saving ? ConfirmSaveLines : ConfirmLines;
        visit(FieldText{lines[0], texts.questions[k].first});
        const char* afterLevel = texts.questions[k].afterLevel;
        visit(afterLevel == nullptr
                  ? FieldText{lines[1], texts.questions[k].second}
                  : FieldText{lines[1], texts.questions[k].second, Insertion::Level, afterLevel});
    }
    for (int k = 0; k < 2; ++k) {
        visit(FieldText{FileChoices[k], texts.saveChoices[k]});
        visit(FieldText{FileChoices[k], texts.loadChoices[k]});
        visit(FieldText{SaveNotes[k], texts.saveNotes[k]});
        visit(FieldText{TurnDoneMarks[k], texts.doneMark});
    }
    visit(FieldText{FileWayOut, texts.fileWayOut});
    visit(FieldText{NoSavedGame, texts.nothingSaved});
    for (const int16_t y : BothScoresRowY)
        visit(FieldText{BothScoresDoneMark.atRow(y), texts.doneMark});
    visit(FieldText{TurnNextPlayer, texts.nextPlayer.before, Insertion::Name,
                    texts.nextPlayer.after});
    visit(FieldText{TurnNextPlayer, texts.winner.before, Insertion::Name, texts.winner.after});
    visit(FieldText{TurnNextPlayer, texts.drawnGame});
    visit(FieldText{NoticeLines[0], texts.savedMark});
    for (const char* headline : texts.notKept) visit(FieldText{NoticeLines[0], headline});
    for (const char* reason : texts.writeProblems) visit(FieldText{NoticeLines[1], reason});
    visit(FieldText{NoticeLines[0], texts.levelUnplayable});
    visit(FieldText{NoticeLines[1], texts.damagedFile.before, Insertion::FileName,
                    texts.damagedFile.after});
    for (const Surround& headline : {texts.saveSetAside, texts.saveNotLoaded}) {
        visit(FieldText{NoticeLines[0], headline.before, Insertion::FileName, headline.after});
    }
    for (const char* reason : texts.saveRefusals) visit(FieldText{NoticeLines[1], reason});
    visit(FieldText{NoticeLines[0], texts.alreadyOpen[0]});
    visit(FieldText{NoticeLines[1], texts.alreadyOpen[1]});
    visit(FieldText{NoticeLines[0], texts.filesNotKept[0]});
    visit(FieldText{NoticeLines[1], texts.filesNotKept[1]});
    for (int k = 0; k < 3; ++k) visit(FieldText{NoticeLines[k], texts.playsElsewhere[k]});
    visit(FieldText{NoticeLines[2], texts.noticeWayOn});
    visit(FieldText{NoticeLines[0], texts.practiceGame});
    visit(FieldText{NoticeLines[1], texts.practiceNotEntered});
    forEachOptionValue(texts, visit);
}

// True when every text of the table fits its field.
constexpr bool textsFit(const GameTexts& texts) {
    bool fit = true;
    forEachFieldText(texts, [&fit](const FieldText& text) { fit = fit && fitsItsField(text); });
    return fit;
}
