// The generated pictures as the game uses them: the stone sheet regions,
// every click zone labelled, and every place where the program draws a text
// or a figure kept readable (dark under light text, light under dark text).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generated_data.h"

namespace {

// Something is drawn in the zone: a label or a picture shows as a spread of
// lightness that a plain face or backdrop does not have.
void expectLabelled(const ShownPicture& picture, const std::string& what, Area zone) {
    // The spread of 0.35 is a floor for a whole zone, so one label anywhere inside it is enough.
    // The check can't tell which word or picture is there.
    EXPECT_GE(lightnessSpread(picture, zone), 0.35)
        << what << " at x " << zone.x << ", y " << zone.y << " carries no label";
}

// Under light text (white, bright colours) the ground must be dark; under
// dark text (black, dark grey, brown) it must be light.
void expectDarkUnder(const ShownPicture& picture, const std::string& what, Area area) {
    // Together with the floor of 0.55 for light ground this leaves a gap: a ground of mean
    // lightness 0.4 fails both checks, so a middling backdrop serves neither light nor dark text.
    EXPECT_LE(meanLightness(picture, area), 0.3)
        << what << " at x " << area.x << ", y " << area.y << " is not on a dark ground";
}
void expectLightUnder(const ShownPicture& picture, const std::string& what, Area area) {
    EXPECT_GE(meanLightness(picture, area), 0.55)
        << what << " at x " << area.x << ", y " << area.y << " is not on a light ground";
}

// Takes inclusive edges in the order x0, x1, y0, y1, while Area holds corner, width and height.
// zone(101, 155, 100, 112) gives {101, 100, 55, 13}. Mixing up the two orders still compiles.
Area zone(int x0, int x1, int y0, int y1) {
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

const char* const StoneSheetFiles[] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};
// The order matters: the marker test pairs these files by index with the marker rows 61, 112 and
// 140.
const char* const BoardFiles[] = {"TAV0.PCX", "TAV5.PCX", "TAV22.PCX"};

// Colour and pattern count from 1: the colour picks the column and the pattern the row, so colour
// 2, pattern 3 starts at (25, 50). The pixels come back row by row, which puts pixel (x, y) at
// index 25 * y + x.
std::vector<uint8_t> stoneBlock(const ShownPicture& sheet, int colour, int pattern) {
    std::vector<uint8_t> block;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x)
            block.push_back(sheet.at(25 * (colour - 1) + x, 25 * (pattern - 1) + y));
    }
    return block;
}

// Each check runs on the German pictures and on the English ones (which
// fall back to the German set where a picture has no words).
struct StoneSheets : ::testing::TestWithParam<Language> {};
// The fixtures are empty and serve to group the tests. Each needs its own INSTANTIATE line at the
// end of the file, or its tests get no language to run with.
struct Boards : ::testing::TestWithParam<Language> {};
struct MainMenu : ::testing::TestWithParam<Language> {};
struct Screens : ::testing::TestWithParam<Language> {};
struct Intro : ::testing::TestWithParam<Language> {};

}  // namespace

TEST_P(StoneSheets, HoldThirtySixDistinctStonesWithOpenCorners) {
    // Pictures compared as byte strings.
    std::set<std::string> allSets;
    for (const char* name : StoneSheetFiles) {
        const ShownPicture sheet = showPicture(name, GetParam());
        std::set<std::string> stones;
        for (int pattern = 1; pattern <= 6; ++pattern) {
            for (int colour = 1; colour <= 6; ++colour) {
                const std::vector<uint8_t> pixels = stoneBlock(sheet, colour, pattern);
                // Built from a range, not from a C string, because the colour 0 expected in the
                // very first pixel would otherwise end the string at once and make the blocks look
                // alike.
                const std::string block(pixels.begin(), pixels.end());
                EXPECT_TRUE(stones.insert(block).second)
                    << name << ": stone " << colour << "/" << pattern << " repeats another";
                allSets.insert(block);
                // In a block of 25 rows of 25 pixels, the corners are index 0, 24, 24 * 25 = 600
                // and 624.
                for (int corner : {0, 24, 600, 624}) {
                    EXPECT_EQ(pixels[corner], 0) << name << ": stone " << colour << "/" << pattern;
                }
                const long filled =
                    std::count_if(pixels.begin(), pixels.end(), [](uint8_t c) { return c != 0; });
                // A block has 625 pixels, so at most 45 may be colour 0, the four corners
                // included.
                EXPECT_GE(filled, 580) << name << ": stone " << colour << "/" << pattern;
            }
        }
    }
    // The check inside the loop starts afresh with each sheet. This one also catches a stone that
    // appears on two sheets: 144 blocks go in, and a repeated one leaves the set smaller.
    EXPECT_EQ(allSets.size(), 4u * 36u) << "the four sets share stones";
}

TEST_P(StoneSheets, TheSixColoursDifferInLightnessInEverySet) {
    for (const char* name : StoneSheetFiles) {
        const ShownPicture sheet = showPicture(name, GetParam());
        std::vector<std::pair<double, int>> lightness;
        for (int colour = 1; colour <= 6; ++colour) {
            // The body's lightness: the median over the colour's six stones,
            // which the symbols on them do not sway.
            std::vector<double> values;
            // The 150 rows are the six patterns of 25 rows each, so the 25 columns walked here
            // hold the whole colour. Pixels of colour 0 are left out and do not pull the median.
            for (int y = 0; y < 150; ++y) {
                for (int x = 25 * (colour - 1); x < 25 * colour; ++x) {
                    if (sheet.at(x, y) != 0) values.push_back(lightnessOf(sheet.at(x, y)));
                }
            }
            const auto middle = static_cast<std::ptrdiff_t>(values.size() / 2);
            // Only the middle element has to be in its sorted place, so a full sort is not needed.
            // With an even count this is the upper of the two middle values.
            std::nth_element(values.begin(), values.begin() + middle, values.end());
            lightness.push_back({values[values.size() / 2], colour});
        }
        std::sort(lightness.begin(), lightness.end());
        // Once sorted, comparing neighbours is enough, since two colours further apart differ by
        // at least as much. Five gaps of 0.06 mean that the lightest and the darkest colour lie at
        // least 0.30 apart.
        for (size_t k = 1; k < lightness.size(); ++k) {
            EXPECT_GE(lightness[k].first - lightness[k - 1].first, 0.06)
                << name << ": colours " << lightness[k - 1].second << " and " << lightness[k].second
                << " are almost equally light";
        }
    }
}

TEST_P(StoneSheets, PanelsAndHintMarkSitAtTheirRegions) {
    for (const char* name : StoneSheetFiles) {
        const ShownPicture sheet = showPicture(name, GetParam());
        // The clean strip restores the bonus panel's number field exactly.
        for (int y = 0; y < 29; ++y) {
            for (int x = 203; x < 319; ++x) {
                // The field covers rows 79 to 107 and the strip follows directly on rows 108 to
                // 136. ASSERT leaves the test at the first differing pixel, so a shifted strip
                // does not print thousands of lines, but the sheets after it go unchecked.
                ASSERT_EQ(sheet.at(x, 108 + y), sheet.at(x, 79 + y))
                    << name << ": strip and field differ at x " << x << ", row " << y;
            }
        }
        expectLabelled(sheet, std::string(name) + " score panel", {1, 153, 176, 47});
        expectLabelled(sheet, std::string(name) + " bonus panel", {203, 0, 116, 79});
        // Figures of the score panel (screen position less (10, 10) plus its
        // sheet position (1, 153)): stones ending at x 91, scores at x 167.
        for (int y : {165, 178}) {
            // Worked back, sheet position (91, 165) is screen position (100, 22): 91 - 1 + 10 and
            // 165 - 153 + 10. If the panel moves on the sheet, these numbers must move with it.
            expectDarkUnder(sheet, std::string(name) + " score panel stones",
                            numberAreaEndingAt(91, y, 2));
            expectDarkUnder(sheet, std::string(name) + " score panel score",
                            numberAreaEndingAt(167, y, 10));
        }
        // Bonus panel: white "(points*multiplier)" at (208, 5); the black
        // and brown figures from x 233 on rows 80 and 94.
        expectDarkUnder(sheet, std::string(name) + " bonus text", textArea(208, 5, 12));
        expectLightUnder(sheet, std::string(name) + " bonus points", textArea(237, 80, 8));
        expectDarkUnder(sheet, std::string(name) + " bonus score", textArea(233, 94, 10));
        // The menu box, shown at (100, 100): its seven items in sheet coordinates.
        const int dx = 203 - 100;
        // The box has its corner at (203, 138) on the sheet, so the shift is (103, 38), and the
        // first item's corner goes from (101, 100) on the screen to (204, 138) here.
        const int dy = 138 - 100;
        const Area items[] = {zone(101, 155, 100, 112), zone(156, 213, 100, 112),
                              zone(101, 155, 113, 126), zone(156, 213, 113, 126),
                              zone(101, 155, 127, 141), zone(156, 213, 127, 141),
                              zone(101, 213, 144, 154)};
        // Each item is copied, because the table is const and keeps its screen coordinates while
        // the copy is shifted.
        for (Area item : items) {
            item.x += dx;
            item.y += dy;
            expectLabelled(sheet, std::string(name) + " menu item", item);
        }
    }
}

TEST_P(StoneSheets, HintMarkStandsOutOnEveryBoard) {
    const Palette& palette = sharedPalette();
    // Averages red, green and blue through the palette, as colour numbers themselves have no order
    // that could be averaged. Colour c has its three values from index 3 * c on. All areas share
    // one pixel count, so a larger area weighs more.
    auto meanRgb = [&](const ShownPicture& picture, const std::vector<Area>& areas) {
        std::array<double, 3> sum{};
        int count = 0;
        for (const Area& a : areas) {
            for (int y = a.y; y < a.y + a.h; ++y) {
                for (int x = a.x; x < a.x + a.w; ++x) {
                    for (int k = 0; k < 3; ++k) sum[k] += palette.rgb[3 * picture.at(x, y) + k];
                    ++count;
                }
            }
        }
        for (double& v : sum) v /= count;
        return sum;
    };
    for (const char* sheetName : StoneSheetFiles) {
        const ShownPicture sheet = showPicture(sheetName, GetParam());
        // These 25 pixels lie inside the clean strip of rows 108 to 136, which must equal the
        // bonus panel's number field. Changing the colour of that field therefore changes the hint
        // mark as well.
        const std::array<double, 3> mark = meanRgb(sheet, {{235, 110, 5, 5}});
        for (const char* boardName : BoardFiles) {
            const ShownPicture board = showPicture(boardName, GetParam());
            // Where the marks land: 5 x 5 at (10, 10) of every cell.
            std::vector<Area> spots;
            for (int cell = 0; cell < 96; ++cell) {
                // Cells are counted along the rows, twelve to a row: cell 13 is column 1, row 1,
                // and its mark lands at (35, 35).
                spots.push_back({(cell % 12) * 25 + 10, (cell / 12) * 25 + 10, 5, 5});
            }
            const std::array<double, 3> ground = meanRgb(board, spots);
            double d2 = 0;
            for (int k = 0; k < 3; ++k) d2 += (mark[k] - ground[k]) * (mark[k] - ground[k]);
            // Squares are compared to do without a root. A difference of 14 in all three channels
            // gives 588 and passes the 576 asked for, while 13 gives 507 and fails. The ground is
            // the mean over all 96 cells, so a single odd cell hardly shows here.
            EXPECT_GE(d2, 24.0 * 24.0) << sheetName << "'s hint mark hides on " << boardName;
        }
    }
}

TEST_P(Boards, StripUnderTheFourFiguresFitsTheirColours) {
    for (const char* name : BoardFiles) {
        const ShownPicture board = showPicture(name, GetParam());
        // The grid ends at x 299 (12 cells of 25), so these figures stand in the narrow strip to
        // its right. The multiplier is the one that needs a light ground.
        expectDarkUnder(board, std::string(name) + " stones in pouch", textArea(305, 10, 2));
        expectDarkUnder(board, std::string(name) + " player", textArea(308, 108, 1));
        expectDarkUnder(board, std::string(name) + " level", textArea(303, 165, 3));
        expectLightUnder(board, std::string(name) + " multiplier", textArea(305, 188, 2));
        // The grid: every cell differs from its neighbour cells only by
        // texture, so no cell is left blank.
        for (int cell = 0; cell < 96; ++cell) {
            const Area a = {(cell % 12) * 25, (cell / 12) * 25, 25, 25};
            // The floor is far below the 0.35 asked of a label, because a cell has only its
            // texture to show.
            EXPECT_GE(lightnessSpread(board, a), 0.1) << name << " cell " << cell;
        }
    }
}

TEST_P(MainMenu, LabelsEveryZoneAndKeepsTheProgramsPlacesDark) {
    const ShownPicture menu = showPicture("TAV7.PCX", GetParam());
    const struct {
        const char* what;
        Area zone;
    } zones[] = {{"two-player summary", zone(217, 231, 63, 82)},
                 {"wood board", zone(137, 209, 62, 111)},
                 {"marble board", zone(137, 209, 116, 140)},
                 {"felt board", zone(137, 209, 142, 163)},
                 {"start", zone(236, 310, 57, 79)},
                 {"rules", zone(236, 310, 87, 108)},
                 {"level choice", zone(236, 310, 115, 137)},
                 {"quit", zone(236, 310, 145, 165)},
                 {"stone set 1", zone(5, 29, 17, 165)},
                 {"stone set 2", zone(34, 56, 17, 165)},
                 {"stone set 3", zone(61, 83, 17, 165)},
                 {"stone set 4", zone(89, 112, 17, 165)},
                 {"options", zone(242, 312, 26, 40)}};
    for (const auto& z : zones) expectLabelled(menu, z.what, z.zone);
    expectDarkUnder(menu, "level caption", textArea(250, 8, 10));
    // The markers stand at the right edge of the four stone set zones, at most one column outside
    // them. The ground there must stay dark although the zones themselves carry pictures.
    for (int x : {28, 56, 84, 112}) expectDarkUnder(menu, "stone set marker", textArea(x, 14, 1));
    for (int y : {61, 112, 140}) expectDarkUnder(menu, "board marker", textArea(129, y, 1));
    expectDarkUnder(menu, "one player", textArea(220, 124, 1));
    expectDarkUnder(menu, "two players", textArea(220, 150, 1));
    expectDarkUnder(menu, "best name", textArea(40, 178, 10));
    expectDarkUnder(menu, "best score", numberAreaEndingAt(180, 178, 9));
    expectDarkUnder(menu, "best stones", numberAreaEndingAt(280, 178, 2));
}

// The board marker (">", 7 rows from its y, its point on the fourth) points
// into its own thumbnail, and none of its rows lies beside another one. A
// thumbnail is told by the colours that only its board uses.
TEST_P(MainMenu, EachBoardMarkerLiesBesideItsOwnThumbnail) {
    const ShownPicture menu = showPicture("TAV7.PCX", GetParam());
    std::set<uint8_t> colours[3];
    for (int k = 0; k < 3; ++k) {
        const ShownPicture board = showPicture(BoardFiles[k], GetParam());
        for (int y = 0; y < 200; ++y) {
            // Only the grid of 300 by 200 pixels is read. The strip to the right of it carries the
            // figures, and its colours would blur what sets one board apart.
            for (int x = 0; x < 300; ++x) colours[k].insert(board.at(x, y));
        }
    }
    // The share of row y that shows a colour found on board k and on neither of the others. A
    // colour common to two boards counts for none of them, so a row of backdrop in shared colours
    // gives 0.
    auto ownShare = [&](int k, int y) {
        int own = 0;
        int count = 0;
        // Columns 140 to 206 stay three pixels inside the click zones of 137 to 209, clear of
        // their edges. That makes 67 pixels, so a share of 0.5 takes at least 34 of them.
        for (int x = 140; x < 207; ++x, ++count) {
            bool elsewhere = false;
            for (int j = 0; j < 3; ++j)
                elsewhere = elsewhere || (j != k && colours[j].count(menu.at(x, y)));
            if (colours[k].count(menu.at(x, y)) && !elsewhere) ++own;
        }
        return static_cast<double>(own) / count;
    };
    const int markerY[3] = {61, 112, 140};
    for (int k = 0; k < 3; ++k) {
        // The fourth row is the marker's y plus 3, which gives rows 64, 115 and 143.
        EXPECT_GE(ownShare(k, markerY[k] + 3), 0.5)
            << BoardFiles[k] << ": its marker points elsewhere";
        for (int y = markerY[k]; y < markerY[k] + 7; ++y) {
            for (int other = 0; other < 3; ++other) {
                if (other == k) continue;
                // Comparing with exactly 0.0 works because a count of 0 divides to exactly 0. Row
                // 140 is the tight case: it still belongs to the marble board's click zone, yet as
                // the first row of the felt marker it may show no colour that only the marble
                // board uses.
                EXPECT_EQ(ownShare(other, y), 0.0) << BoardFiles[k] << "'s marker row " << y
                                                   << " lies beside " << BoardFiles[other];
            }
        }
    }
}

TEST_P(Screens, ClickZonesAreLabelled) {
    const ShownPicture info = showPicture("TAV6.PCX", GetParam());
    expectLabelled(info, "clear table", zone(13, 71, 11, 24));
    expectLabelled(info, "save", zone(75, 132, 11, 24));
    expectLabelled(info, "load", zone(137, 194, 11, 24));
    for (const char* name : {"TAV17.PCX", "TAV18.PCX"}) {
        expectLabelled(showPicture(name, GetParam()), std::string(name) + " continue",
                       zone(298, 311, 6, 25));
    }
    for (const char* name : {"TAV19.PCX", "TAV20.PCX"}) {
        const ShownPicture screen = showPicture(name, GetParam());
        // The zone takes the full width of the screen, so the label may stand anywhere in these
        // rows.
        expectLabelled(screen, std::string(name) + " working file", zone(0, 319, 47, 61));
        expectLabelled(screen, std::string(name) + " level file", zone(0, 319, 70, 81));
    }
    const ShownPicture dialog = showPicture("BO1.PCC", GetParam());
    expectLabelled(dialog, "leave", zone(139, 166, 11, 18));
    expectLabelled(dialog, "down", zone(14, 34, 68, 90));
    expectLabelled(dialog, "up", zone(148, 167, 68, 90));
    const ShownPicture confirm = showPicture("BO3.PCC", GetParam());
    expectLabelled(confirm, "yes", zone(9, 49, 119, 131));
    expectLabelled(confirm, "no", zone(123, 182, 119, 131));
    // The options screens: every row shown (thirteen in a window, ten in the
    // browser), the volume's buttons and the way back.
    for (const auto& [name, rows] : {std::pair{"TAV30.PCX", 13}, std::pair{"TAV31.PCX", 10}}) {
        const ShownPicture options = showPicture(name, GetParam());
        for (int row = 0; row < rows; ++row) {
            // Rows are 12 apart and 10 high: row 0 covers y 28 to 37, and row 12 covers 172 to
            // 181, just above the way back at 185.
            const int top = 28 + 12 * row;
            expectLabelled(options, std::string(name) + " row " + std::to_string(row),
                           zone(12, 307, top, top + 9));
        }
        // Rows 100 to 109 are those of row 6 (28 + 12 * 6), so the two buttons sit inside a row
        // already checked as a whole. They are checked again because the row's caption alone would
        // satisfy that check.
        expectLabelled(options, std::string(name) + " volume down", zone(200, 213, 100, 109));
        expectLabelled(options, std::string(name) + " volume up", zone(240, 253, 100, 109));
        expectLabelled(options, std::string(name) + " back", zone(120, 199, 185, 198));
    }
}

TEST_P(Screens, TextPlacesOfTheTablesAndFiguresAreReadable) {
    const ShownPicture info = showPicture("TAV6.PCX", GetParam());
    expectDarkUnder(info, "title", textArea(15, 35, 17));
    // The rows are listed one by one because their distance grows from 11 to 15 pixels. The
    // figures sit two pixels lower than the name beside them.
    for (int y : {50, 61, 73, 86, 100, 115}) {
        expectDarkUnder(info, "row name", textArea(15, y, 10));
        expectDarkUnder(info, "row score", numberAreaEndingAt(142, y + 2, 10));
        expectDarkUnder(info, "row stones", numberAreaEndingAt(182, y + 2, 2));
    }
    for (int y : {150, 160}) {
        expectDarkUnder(info, "score", numberAreaEndingAt(176, y, 9));
        expectDarkUnder(info, "stones", numberAreaEndingAt(112, y, 2));
    }
    expectDarkUnder(info, "player to move", textArea(26, 174, 21));

    for (const char* name : {"TAV10.PCX", "TAV15.PCX"}) {
        const ShownPicture result = showPicture(name, GetParam());
        expectDarkUnder(result, std::string(name) + " caption", textArea(23, 18, 10));
        for (int y : {80, 91, 103, 116, 130, 145, 190}) {
            expectDarkUnder(result, std::string(name) + " name", textArea(40, y, 10));
            expectDarkUnder(result, std::string(name) + " score", numberAreaEndingAt(201, y, 9));
            expectDarkUnder(result, std::string(name) + " stones", numberAreaEndingAt(281, y, 2));
        }
    }

    for (const char* name : {"TAV17.PCX", "TAV18.PCX"}) {
        const ShownPicture screen = showPicture(name, GetParam());
        const std::string n = name;
        expectDarkUnder(screen, n + " level", numberAreaEndingAt(81, 80, 3));
        for (int y : {103, 115, 128, 153, 167, 180}) {
            expectDarkUnder(screen, n + " figure", numberAreaEndingAt(307, y, 9));
        }
        expectDarkUnder(screen, n + " name 1", textArea(70, 128, 10));
        expectDarkUnder(screen, n + " name 2", textArea(70, 180, 10));
    }
    // The next player's line and the done marks are checked on this screen alone, not on
    // TAV18.PCX.
    const ShownPicture turn = showPicture("TAV17.PCX", GetParam());
    expectDarkUnder(turn, "next player line", textArea(100, 80, 29));
    expectLightUnder(turn, "done mark 1", textArea(47, 99, 16));
    expectLightUnder(turn, "done mark 2", textArea(47, 150, 16));

    const ShownPicture both = showPicture("BOX3.PIC", GetParam());
    for (int y : {90, 110}) {
        expectDarkUnder(both, "name", textArea(20, y, 10));
        // The done mark has the same length of 16 as on TAV17.PCX, but there it needs a light
        // ground and here a dark one, so the two pictures can't share a backdrop at this place.
        expectDarkUnder(both, "done mark", textArea(110, y, 16));
        expectDarkUnder(both, "score", numberAreaEndingAt(301, y, 10));
    }
}

TEST_P(Screens, TextPlacesOfSetUpRulesFilesAndBoxesAreReadable) {
    const ShownPicture setup = showPicture("TAV9.PCX", GetParam());
    expectDarkUnder(setup, "second player line", textArea(10, 22, 9));
    expectDarkUnder(setup, "return line", textArea(10, 33, 20));
    expectDarkUnder(setup, "name entry", textArea(120, 180, 12));

    const ShownPicture rules = showPicture("TAV8.PCX", GetParam());
    expectDarkUnder(rules, "explanation", {10, 120, 300, 58});
    // Both (green, amber) on the same deep navy.
    expectDarkUnder(rules, "continue line", textArea(15, 190, 48));
    expectDarkUnder(rules, "maximum line", textArea(70, 188, 29));

    for (const char* name : {"TAV19.PCX", "TAV20.PCX"}) {
        const ShownPicture screen = showPicture(name, GetParam());
        const std::string n = name;
        expectDarkUnder(screen, n + " first choice", textArea(40, 50, 35));
        expectDarkUnder(screen, n + " second choice", textArea(40, 70, 33));
        expectDarkUnder(screen, n + " level numbers", numberAreaEndingAt(271, 50, 3));
        expectDarkUnder(screen, n + " level numbers", numberAreaEndingAt(271, 70, 3));
        expectLightUnder(screen, n + " way out", textArea(30, 170, 24));
    }
    const ShownPicture save = showPicture("TAV19.PCX", GetParam());
    expectDarkUnder(save, "note", textArea(20, 100, 37));
    expectDarkUnder(save, "note", textArea(20, 110, 20));

    const ShownPicture dialog = showPicture("BO1.PCC", GetParam());
    expectLightUnder(dialog, "level number", numberAreaEndingAt(97, 76, 3));
    const ShownPicture confirm = showPicture("BO3.PCC", GetParam());
    // These are the rows of several questions taken together: 79 and 80 are too close to be lines
    // of one and the same question. The ground has to be dark for whichever is shown.
    for (int y : {69, 79, 80, 90, 94, 106}) {
        expectDarkUnder(confirm, "question line", textArea(15, y, 27));
    }
    const ShownPicture blocked = showPicture("BO2.PCC", GetParam());
    // The well has the size of a stone block, and the corners of a stone are colour 0. The box
    // must therefore bring its own colour to every pixel of the well.
    const Area well = {12, 20, 25, 25};
    for (int y = well.y; y < well.y + well.h; ++y) {
        for (int x = well.x; x < well.x + well.w; ++x) {
            ASSERT_NE(blocked.at(x, y), 0) << "the stone's corners would show the board";
        }
    }
    const ShownPicture starter = showPicture("BOX.PIC", GetParam());
    expectDarkUnder(starter, "beginning player", {136, 120, 64, 9});
}

TEST_P(Intro, KitHoldsTheBandAndTwelveFramesOnColourZero) {
    const ShownPicture kit = showPicture("KLVKIT1.PIC", GetParam());
    // The band covers rows 87 to 166, which are the two edge rows tested for colour 0 below.
    EXPECT_GE(lightnessSpread(kit, {0, 87, 320, 80}), 0.5) << "the band is empty";
    for (int x = 0; x < 320; ++x) {
        EXPECT_EQ(kit.at(x, 87), 0) << "the band's top row must fade into the black screen";
        EXPECT_EQ(kit.at(x, 166), 0) << "the band's bottom row must fade into the black screen";
    }
    for (int k = 0; k < 12; ++k) {
        // Frames are 8 pixels wide and start every 10 pixels from x 5, which leaves two columns
        // between them. Frame 11 covers x 115 to 122.
        const int x0 = 5 + 10 * k;
        // This loop checks the top and bottom row of the frame and the next one its left and right
        // column, so a frame of 8 by 10 has a closed border of colour 0.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(kit.at(x0 + i, 190), 0) << "frame " << k;
            EXPECT_EQ(kit.at(x0 + i, 199), 0) << "frame " << k;
        }
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(kit.at(x0, 190 + j), 0) << "frame " << k;
            EXPECT_EQ(kit.at(x0 + 7, 190 + j), 0) << "frame " << k;
        }
        // Frames 0 and 11 may be blank, so only their borders are tested. Frames 1 to 10 must show
        // something.
        if (k > 0 && k < 11) {
            EXPECT_GE(lightnessSpread(kit, {x0, 190, 8, 10}), 0.5) << "frame " << k << " is empty";
        }
    }
}

// Runs every test of the suite once for each entry of AllLanguages. The prefix may be the same on
// all five lines because the suite names differ.
INSTANTIATE_TEST_SUITE_P(BothPictureSets, StoneSheets, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
INSTANTIATE_TEST_SUITE_P(BothPictureSets, Boards, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
INSTANTIATE_TEST_SUITE_P(BothPictureSets, MainMenu, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
INSTANTIATE_TEST_SUITE_P(BothPictureSets, Screens, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
INSTANTIATE_TEST_SUITE_P(BothPictureSets, Intro, ::testing::ValuesIn(AllLanguages),
                         languageParamName);
