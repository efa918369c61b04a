#include "datagen/text_places.h"

#include "storage/save_file.h"

namespace {

// The longest contents: a name of ten characters (a typed space becomes
// '_', which reaches into the glyphs' lowest row), the largest score, the
// most stones and the last level.
const std::string Name = "HANS_PETER";
const std::string Score = "4294967295";
const std::string Stones = "72";
const std::string Level = "200";
const std::string Caption = "LEVEL " + Level;

class Places {
public:
    std::vector<PlacedText> list;

    void add(const char* screen, const char* picture, const TextField& field,
             const std::string& sample, uint8_t colour, int16_t offsetX = 0, int16_t offsetY = 0) {
        list.push_back({screen, picture, field, offsetX, offsetY, sample, colour});
    }

    void mainMenu() {
        const char* s = "MAIN MENU";
        add(s, "TAV7.PCX", MenuLevelCaption, Caption, 31);
        for (const TextField& marker : MenuStoneSetMarkers) add(s, "TAV7.PCX", marker, "<", 31);
        for (const TextField& marker : MenuBackgroundMarkers) add(s, "TAV7.PCX", marker, ">", 31);
        add(s, "TAV7.PCX", MenuOnePlayer, "1", 31);
        add(s, "TAV7.PCX", MenuTwoPlayers, "2", 31);
        add(s, "TAV7.PCX", MenuBestName, Name, 10);
        add(s, "TAV7.PCX", MenuBestScore, Score, 10);
        add(s, "TAV7.PCX", MenuBestStones, Stones, 10);
    }

    void play() {
        const char* boards[3] = {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"};
        const char* sheets[4] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};
        for (const char* board : boards) {
            add("PLAY", board, PouchCountText, "66", 12);
            add("PLAY", board, PlayerNumberText, "2", 31);
            add("PLAY", board, LevelNumberText, Level, 31);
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
                const int16_t y = ScorePanelRowY[row];
                add("SCORE PANEL", sheet, ScorePanelStones.atRow(y), "66", row == 0 ? 42 : 46,
                    panelX, panelY);
                add("SCORE PANEL", sheet, ScorePanelScore.atRow(y), Score, row == 0 ? 12 : 6,
                    panelX, panelY);
            }
            add("BONUS", sheet, BonusCaseText, "(100000000*67)", 31, bonusX, bonusY);
            add("BONUS", sheet, BonusCreditedText, Score, 0);
            add("BONUS", sheet, BonusScoreText, Score, 6);
        }
    }

    void setUp() {
        const char* s = "PLAYER SET-UP";
        add(s, "TAV9.PCX", SetupSecondPlayer, "SPIELER 2", 31);
        add(s, "TAV9.PCX", SetupReturnHint, "ABBRUCH MIT RETURN !", 31);
        add(s, "TAV9.PCX", SetupName, Name, 15);
        add(s, "TAV9.PCX", SetupNameCursor, "<", 31);
    }

    void rules() {
        // The longest lines, on the rows a page uses, and the two last rows:
        // the hint how to go on (every page but the last) and the line of the
        // highest score (the last page only).
        const char* lines[RuleLineCount] = {"ZWISCHEN STEINE LEGEN",
                                            "EINE GLEICHE FARBE BEI UNTERSCHIEDLICHEM MUSTER",
                                            "& VIER GLEICHE MUSTER MIT",
                                            "EINMAL GLEICHE FARBE & DREIMAL GLEICHES MUSTER BEI",
                                            "ABLEGEN  --> ERLAUBT!    BONUS 5 PUNKTE MAL MULTI",
                                            "EINFACHERE KOMBI BONUS 150 MAL MULTI"};
        for (int line = 0; line < RuleLineCount; ++line) {
            add("RULES", "TAV8.PCX", RuleLines.atRow(ruleLineY(line)), lines[line],
                line % 2 == 0 ? 12 : 31);
        }
        add("RULES", "TAV8.PCX", RuleGoOnHint,
            "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
            "cken",
            2);
        add("RULES: LAST PAGE", "TAV8.PCX", RuleLines.atRow(ruleLineY(5)), "SUPERSCORE !!!", 12);
        add("RULES: LAST PAGE", "TAV8.PCX", RuleMaximumLine, "MAXIMALSCORE =  4.294.967.295", 6);
    }

    void results() {
        for (const char* picture : {"TAV10.PCX", "TAV15.PCX"}) {
            const char* s = picture[4] == '0' ? "RESULT: CLEARED" : "RESULT: ENDED";
            add(s, picture, ResultCaption, Caption, 31);
            for (int i = 0; i < 6; ++i) {
                const auto colour = static_cast<uint8_t>(i == 1 ? 31 : 40 + 2 * (i + 1));
                const int16_t y = ResultRowY[i];
                add(s, picture, ResultName.atRow(y), Name, colour);
                add(s, picture, ResultScore.atRow(y), Score, colour);
                add(s, picture, ResultStones.atRow(y), Stones, colour);
            }
            add(s, picture, ResultPlayerName, Name, 31);
            add(s, picture, ResultPlayerScore, Score, 12);
            add(s, picture, ResultPlayerStones, "66", 42);
        }
    }

    void levelInfo() {
        const char* s = "LEVEL INFO";
        add(s, "TAV6.PCX", InfoTitle, Caption + "  SCORES", 31);
        for (int i = 0; i < 6; ++i) {
            const auto colour = static_cast<uint8_t>(13 - 2 * i);
            add(s, "TAV6.PCX", InfoName.atRow(InfoRowY[i]), Name, colour);
            add(s, "TAV6.PCX", InfoScore.atRow(InfoRowY[i]), Score, colour);
            add(s, "TAV6.PCX", InfoStones.atRow(InfoRowY[i]), Stones, colour);
        }
        for (int row = 0; row < 2; ++row) {
            const int16_t y = InfoFigureRowY[row];
            add(s, "TAV6.PCX", InfoFigureScore.atRow(y), Score, row == 0 ? 12 : 6);
            add(s, "TAV6.PCX", InfoFigureStones.atRow(y), "66", row == 0 ? 42 : 46);
        }
        add(s, "TAV6.PCX", InfoTurnLine, "AM ZUG IST " + Name, 31);
    }

    void dialogs() {
        add("LEVEL DIALOG", "BO1.PCC", LevelDialogNumber, Level, 8, LevelDialogX, LevelDialogY);
        add("CONFIRM: QUIT", "BO3.PCC", ConfirmLines[0], "Programm beenden und ...", 31);
        add("CONFIRM: QUIT", "BO3.PCC", ConfirmLines[1],
            "zur\x81"
            "ck zu diesem ahhh DOS ?",
            31);
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLines[0], "SPIEL", 31);
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLines[1], "wirklich laden ?", 31);
        add("CONFIRM: LOAD", "BO3.PCC", ConfirmLoadFileName, levelSaveFileName(200).text, 8);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveLines[0], "SPIEL", 31);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveLines[1], "wirklich speichern ?", 31);
        add("CONFIRM: SAVE", "BO3.PCC", ConfirmSaveFileName, WorkingSaveFileName, 8);
    }

    void files() {
        const char* wayOut = "ABBRUCH RECHTE MAUSTASTE";
        add("SAVE", "TAV19.PCX", FileChoices[0], "SPIEL SPEICHERN ARBEITSFILE", 31);
        add("SAVE", "TAV19.PCX", FileChoices[1], "SPIEL SPEICHERN (AKTUELLER LEVEL)", 31);
        add("SAVE", "TAV19.PCX", FileChoiceLevels[1], Level, 12);
        add("SAVE", "TAV19.PCX", SaveNotes[0], "ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", 42);
        add("SAVE", "TAV19.PCX", SaveNotes[1], "LEVELUNABHAENGIG !!!", 42);
        add("SAVE", "TAV19.PCX", FileWayOut, wayOut, 8);
        add("LOAD", "TAV20.PCX", FileChoices[0], "SPIEL LADEN ALLGEMEINES FILE LEVEL ", 31);
        add("LOAD", "TAV20.PCX", FileChoices[1], "SPIEL LADEN (AKTUELLER LEVEL)", 31);
        add("LOAD", "TAV20.PCX", FileChoiceLevels[0], Level, 12);
        add("LOAD", "TAV20.PCX", FileChoiceLevels[1], Level, 12);
        add("LOAD", "TAV20.PCX", FileWayOut, wayOut, 8);
        add("LOAD: NOTHING SAVED", "TAV20.PCX", NoSavedGame, "KEIN SPIELSTAND VORHANDEN !!!", 31);
        add("LOAD: NOTHING SAVED", "TAV20.PCX", FileWayOut, wayOut, 8);
    }

    void twoPlayers() {
        for (const char* picture : {"TAV17.PCX", "TAV18.PCX"}) {
            const bool turnChange = picture[4] == '7';
            const char* s = turnChange ? "TURN CHANGE" : "TWO-PLAYER SUMMARY";
            add(s, picture, TurnLevel, Level, 10);
            for (int player = 0; player < 2; ++player) {
                const std::string figures[3] = {Stones, "66", Score};
                for (int k = 0; k < 3; ++k) {
                    add(s, picture, TurnFigure.atRow(TurnFigureY[player][k]), figures[k], 31);
                }
                if (turnChange) add(s, picture, TurnDoneMarks[player], "FERTIG oder RAUS", 8);
                add(s, picture, TurnNames[player], Name, 31);
            }
            if (turnChange) add(s, picture, TurnNextPlayer, "NUN IST " + Name + " AM ZUG !!!", 31);
        }
        add("STARTER BOX", "BOX.PIC", StarterName, Name, 31);
        for (const int16_t y : BothScoresRowY) {
            add("BOTH SCORES", "BOX3.PIC", BothScoresName.atRow(y), Name, 31);
            add("BOTH SCORES", "BOX3.PIC", BothScoresScore.atRow(y), Score, 31);
            add("BOTH SCORES", "BOX3.PIC", BothScoresDoneMark.atRow(y), "FERTIG oder RAUS", 9);
        }
    }
};

}  // namespace

const std::vector<PlacedText>& placedTexts() {
    static const std::vector<PlacedText> texts = [] {
        Places places;
        places.mainMenu();
        places.play();
        places.setUp();
        places.rules();
        places.results();
        places.levelInfo();
        places.dialogs();
        places.files();
        places.twoPlayers();
        return places.list;
    }();
    return texts;
}

int sampleLeft(const PlacedText& text) {
    const int length = static_cast<int>(text.sample.size());
    int x = text.field.x;
    if (text.field.align == TextAlign::Right) x -= GlyphAdvance * length;
    if (text.field.align == TextAlign::Centre) x -= GlyphAdvance * length / 2;
    return x - text.offsetX;
}

Zone pictureZone(const PlacedText& text) {
    const Zone zone = fieldZone(text.field);
    return {static_cast<int16_t>(zone.left - text.offsetX),
            static_cast<int16_t>(zone.top - text.offsetY),
            static_cast<int16_t>(zone.right - text.offsetX),
            static_cast<int16_t>(zone.bottom - text.offsetY)};
}
