// One whole session, from the intro to quitting, in each language: the
// player set-up, the main menu, the rules, play with a bonus, the in-game
// menu, the level information with a dialog and the save and load screens,
// leaving play and quitting. The texts of each screen it passes are read
// back in that language; the German session's screens are held byte for
// byte, so that the German game stays exactly as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/packing.h"
#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/placement.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/play_support.h"
#include "support/temp_dir.h"

namespace {

// What the session reads back, in the tests' own words: the texts, and the
// grounds of the pictures that tell the language's pictures apart.
struct SessionTexts {
    uint8_t menuGround;
    uint8_t confirmGround;
    std::string secondPlayer;
    std::string returnHint;
    std::string firstRuleLines[2];
    std::string goOnHint;
    std::string infoTitle;
    std::string turnLine;
    std::string clearQuestion[2];
    std::string saveChoices[2];
    std::string saveNotes[2];
    std::string wayOut;
    std::string nothingSaved;
    std::string leaveQuestion[2];
    std::string quitQuestion[2];
    std::string closingLine;  // as the text screen shows it (UTF-8)
};

const SessionTexts GermanSession{
    pictureGround("TAV7.PCX"),
    pictureGround("BO3.PCC"),
    "SPIELER 2",
    "ABBRUCH MIT RETURN !",
    {"GLEICHES MUSTER & GLEICHE FARBE", "ABLEGEN  -->  NICHT ERLAUBT!"},
    "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
    "cken",
    "LEVEL 1  SCORES",
    "AM ZUG IST EVA",
    {"HIGHSCORE-Liste", "wirklich l\x94schen ?"},
    {"SPIEL SPEICHERN ARBEITSFILE", "SPIEL SPEICHERN (AKTUELLER LEVEL)"},
    {"ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", "LEVELUNABHAENGIG !!!"},
    "ABBRUCH RECHTE MAUSTASTE",
    "KEIN SPIELSTAND VORHANDEN !!!",
    {"Aktuelles Spiel beenden und",
     "zur\x81"
     "ck zum Hauptmenue ?"},
    {"Programm beenden und ...",
     "zur\x81"
     "ck zu diesem ahhh DOS ?"},
    "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM KELVARION-GAME\n"};

// The test data with English pictures of the main menu and the
// confirmation box in grounds of their own; every other picture is found
// in the German set.
constexpr uint8_t EnglishMenuGround = 190;
constexpr uint8_t EnglishConfirmGround = 191;

const SessionTexts EnglishSession{EnglishMenuGround,
                                  EnglishConfirmGround,
                                  "PLAYER 2",
                                  "OR PRESS RETURN TO PLAY ALONE",
                                  {"SAME PATTERN & SAME COLOUR", "PLACING --> NOT ALLOWED!"},
                                  "CLICK OR RETURN: NEXT   RIGHT CLICK OR ESC: LEAVE",
                                  "LEVEL 1  SCORES",
                                  "TURN: EVA",
                                  {"Clear the high scores", "of level 1?"},
                                  {"QUICK SAVE (ANY LEVEL)", "SAVE FOR THIS LEVEL"},
                                  {"THE QUICK SAVE IS ALWAYS OVERWRITTEN,", "WHATEVER THE LEVEL."},
                                  "RIGHT CLICK OR ESC: CANCEL",
                                  "NO SAVED GAME FOUND",
                                  {"End the current game and", "go back to the main menu?"},
                                  {"Quit Steine?", ""},
                                  "THANK YOU FOR PLAYING STEINE!\n"};

const std::string& sessionDataDir() {
    static const TempDir dir;
    static const bool written = [] {
        writeTestData(dir.path);
        std::filesystem::create_directories(dir.path + "/en");
        const std::vector<uint8_t> menu(SurfaceBytes, EnglishMenuGround);
        const std::vector<uint8_t> menuFile =
            makePcxFileFrom6Bit(menu.data(), picturePalette("TAV7.PCX").rgb);
        writeBytes(dir.file("en/TAV7.PCX"), {menuFile.begin(), menuFile.end()});
        const int boxWidth = 190;
        const int boxHeight = 140;
        const std::vector<uint8_t> confirm(static_cast<size_t>(boxWidth * boxHeight),
                                           EnglishConfirmGround);
        const std::vector<uint8_t> confirmFile = makePccFile(confirm.data(), boxWidth, boxHeight);
        writeBytes(dir.file("en/BO3.PCC"), {confirmFile.begin(), confirmFile.end()});
        return true;
    }();
    (void)written;
    return dir.path;
}

// Stones of level 1 laid one after the other on cells the rule accepts, up
// to the first that earns a bonus (more than 5 points).
std::vector<int> cellsToFirstBonus() {
    const LevelRecord record = testLevelRecord(1);
    Board board = openingBoard(record);
    std::vector<int> cells;
    for (int position = OpeningStoneCount; position < PouchSize; ++position) {
        const StoneId stone = record.deal[position];
        int chosen = -1;
        uint32_t best = 0;
        for (int cell : legalCellsFor(board, stone)) {
            const PlacementJudgement judged =
                judgeCell(board, stone, cell / BoardRows, cell % BoardRows, 0);
            if (chosen < 0 || judged.placementPoints > best) {
                chosen = cell;
                best = judged.placementPoints;
            }
        }
        if (chosen < 0) break;
        board[chosen] = stone;
        cells.push_back(chosen);
        if (best > 5) return cells;
    }
    return {};
}

void expectText(const std::string& text, int x, int y, uint8_t colour) {
    EXPECT_EQ(readText(0, text, x, y, colour), text);
}

// The confirmation box at (10, 50), its question lines at (15, 80) and
// (15, 90) of it.
void expectQuestion(const SessionTexts& texts, const std::string (&lines)[2]) {
    EXPECT_EQ(pixelAt(0, 11, 51), texts.confirmGround);
    expectText(lines[0], 25, 130, 31);
    expectText(lines[1], 25, 140, 31);
}

void expectMainMenu(const SessionTexts& texts) {
    EXPECT_EQ(pixelAt(0, 0, 0), texts.menuGround);
    expectText("LEVEL 1", 250, 8, 31);
}

// The board of play is one of the pictures without text: the German one.
void expectGermanBoard() {
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (Game.Board[cell] != 0) continue;
        const int x = cell / BoardRows * CellSize;
        const int y = cell % BoardRows * CellSize;
        EXPECT_EQ(pixelAt(BoardPage, x, y), pictureGround("TAV0.PCX"));
        return;
    }
}

struct Session {
    TempDir user;
    Script script;
    std::vector<uint64_t> hashes;

    // Checks the screen's texts, then notes what it shows.
    void at(std::function<void()> texts) {
        script.check([this, texts] {
            texts();
            hashes.push_back(screenHash());
        });
    }

    void build(const SessionTexts& texts) {
        script.introClick();
        script.keys("EVA\r");
        at([&texts] {
            expectText(texts.secondPlayer, 10, 22, 31);
            expectText(texts.returnHint, 10, 33, 31);
        });
        script.keys("\r");
        at([&texts] { expectMainMenu(texts); });

        script.click(MenuRules);
        at([&texts] {
            EXPECT_EQ(readTypedCentredText(0, texts.firstRuleLines[0], 150, 31),
                      texts.firstRuleLines[0]);
            EXPECT_EQ(readTypedCentredText(0, texts.firstRuleLines[1], 160, 31),
                      texts.firstRuleLines[1]);
            expectText(texts.goOnHint, 15, 190, 2);
        });
        script.rightClick();

        script.click(MenuStart);
        at([] { expectGermanBoard(); });
        const std::vector<int> cells = cellsToFirstBonus();
        ASSERT_FALSE(cells.empty()) << "level 1 of the test data earns no bonus";
        for (size_t k = 0; k + 1 < cells.size(); ++k) {
            script.lay({cells[k] / BoardRows, cells[k] % BoardRows});
        }
        const int last = cells.back();
        script.add(moveTo(last / BoardRows * 25, last % BoardRows * 25));
        script.check([this] {
            headlessOnDelay([this](uint32_t milliseconds) {
                if (milliseconds != 2500) return;
                hashes.push_back(screenHash());
                headlessOnDelay(nullptr);
            });
        });
        script.add(clickAt(last / BoardRows * 25, last % BoardRows * 25)).pause();
        at([] { EXPECT_GE(Game.Multiplier[1], 2); });

        script.rightClickAndLook(InGameMenuOpen);
        at([] {});
        script.clickAndLook(MenuLevelInfo);
        at([&texts] {
            expectText(texts.infoTitle, 15, 35, 31);
            expectText(texts.turnLine, 26, 174, 31);
        });
        script.clickAndLook(InfoClear);
        at([&texts] { expectQuestion(texts, texts.clearQuestion); });
        script.clickAndLook(DialogNo);
        script.clickAndLook(InfoSave);
        at([&texts] {
            expectText(texts.saveChoices[0], 40, 50, 31);
            expectText(texts.saveChoices[1], 40, 70, 31);
            expectText(texts.saveNotes[0], 20, 100, 42);
            expectText(texts.saveNotes[1], 20, 110, 42);
            expectText(texts.wayOut, 30, 170, 8);
        });
        script.rightClickAndLook();
        script.clickAndLook(InfoLoad);
        at([&texts] {
            EXPECT_EQ(readText(0, texts.nothingSaved, -1, 50, 31), texts.nothingSaved);
        });
        script.clickAndLook(Nowhere);
        script.rightClickAndLook();

        script.rightClickAndLook(InGameMenuOpen);
        script.clickAndLook(MenuLeave);
        at([&texts] { expectQuestion(texts, texts.leaveQuestion); });
        script.clickAndLook(DialogYes);
        at([&texts] { expectMainMenu(texts); });
        script.click(MenuQuit);
        at([&texts] { expectQuestion(texts, texts.quitQuestion); });
        script.click(DialogYes);
    }

    RunEnd run(Language language) {
        HeadlessConfig config;
        config.language = language;
        // The screens were recorded before play framed the target cell.
        config.targetFrame = false;
        config.dataDir = sessionDataDir();
        config.userDir = user.path;
        config.script = script.actions;
        return runHeadless(config, runProgram);
    }
};

// What the German session showed at each of its stops before the game had
// a second language, but for the first rule page, which has since the note
// on the sound key and the colour marks over its lines; the main menu
// (stops 2, 13 and 14) since with the chosen stone set and board framed, the
// level information (stop 7) with the label of the next stones clear of the
// confirmation box.
const std::vector<uint64_t> GermanScreens = {
    0xf64e2532ebcb3332ull, 0x5525d7b0af7d7ce8ull, 0x4d392072161cb4e8ull, 0x87919e217eb3e416ull,
    0xca8a4d9d3fd4625cull, 0x49c64ba02291d5a5ull, 0x8f7f90acc8e824d0ull, 0x1bd244de080ae1cbull,
    0xee19c785a7e6040dull, 0x67edbc9840b219b3ull, 0xd749506c21c93f9dull, 0x404b227f8b55d80bull,
    0x5525d7b0af7d7ce8ull, 0x102cb25c79216a97ull};

TEST(LanguageSession, GermanShowsTodaysScreensByteForByte) {
    Session session;
    session.build(GermanSession);
    EXPECT_EQ(session.run(Language::German), RunEnd::ProgramExited);
    EXPECT_EQ(headlessTextOutput(), GermanSession.closingLine);
    EXPECT_EQ(readBytes(session.user.file("STINFO.DAT")), std::vector<unsigned char>{1});
    if (std::getenv("STEINE_PRINT_SCREEN_HASHES") != nullptr) {
        for (uint64_t hash : session.hashes)
            std::printf("0x%016llxull,\n", (unsigned long long)hash);
    }
    EXPECT_EQ(session.hashes, GermanScreens);
}

TEST(LanguageSession, EnglishShowsEnglishTextsAndPicturesFromIntroToQuitting) {
    Session session;
    session.build(EnglishSession);
    EXPECT_EQ(session.run(Language::English), RunEnd::ProgramExited);
    EXPECT_EQ(headlessTextOutput(), EnglishSession.closingLine);
    // The same progress file as in German.
    EXPECT_EQ(readBytes(session.user.file("STINFO.DAT")), std::vector<unsigned char>{1});
    EXPECT_EQ(session.hashes.size(), GermanScreens.size());
}

}  // namespace
