// Writes the small hand-made seed inputs of every fuzz target into
// corpus/<target>/, and copies a few files of the generated game data when
// its directory is given:
//
//   seeds CORPUS_DIR [DATA_DIR]
//
// The seeds are committed; run this again only to remake them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/level_setup.h"
#include "gfx/packing.h"
#include "play_steps.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/solver.h"
#include "rules/stone_in_hand.h"
#include "storage/byte_order.h"
#include "storage/level_file.h"
#include "storage/save_file.h"
#include "support.h"
#include "text/font.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

std::string CorpusDir;

void put(const char* target, const char* name, const Bytes& bytes) {
    const fs::path dir = fs::path(CorpusDir) / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void copyFromData(const std::string& dataDir, const char* target, const char* file) {
    const fs::path path = fs::path(dataDir) / file;
    if (fs::exists(path)) put(target, file, readFile(path));
}

Bytes cut(Bytes bytes, size_t length) {
    bytes.resize(length < bytes.size() ? length : bytes.size());
    return bytes;
}

void pcxSeeds() {
    std::vector<uint8_t> pixels(64000);
    // Bands of eight rows, each with a few literal pixels: short runs,
    // literals and runs that cross row ends.
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<uint8_t>(i % 97 == 0 ? 200 + i % 50 : i / 2560);
    }
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i * 7);
    const Bytes striped = makePcxFile(pixels.data(), palette);
    put("pcx_picture", "striped.pcx", striped);
    put("pcx_picture", "cut_in_pixels.pcx", cut(striped, striped.size() / 2));
    // Nothing but header and palette, and one byte less than that.
    Bytes bare(PcxFixedBytes, 0);
    for (int i = 0; i < 768; ++i) bare[PackedHeaderBytes + i] = static_cast<uint8_t>(255 - i % 256);
    put("pcx_picture", "no_pixels.pcx", bare);
    put("pcx_picture", "too_short.pcx", cut(bare, PcxFixedBytes - 1));
    // Runs of 63 all the way, the last one passing 64000.
    Bytes runs(PackedHeaderBytes, 0);
    for (int i = 0; i < 1020; ++i) {
        runs.push_back(255);
        runs.push_back(static_cast<uint8_t>(i));
    }
    runs.insert(runs.end(), palette, palette + 768);
    put("pcx_picture", "overshooting_runs.pcx", runs);
}

Bytes pccHeader(uint16_t xMin, uint16_t yMin, uint16_t xMax, uint16_t yMax) {
    Bytes file(PackedHeaderBytes, 0);
    putUint16(file.data() + PccXminOffset, xMin);
    putUint16(file.data() + PccYminOffset, yMin);
    putUint16(file.data() + PccXmaxOffset, xMax);
    putUint16(file.data() + PccYmaxOffset, yMax);
    return file;
}

void pccSeeds() {
    std::vector<uint8_t> pixels(40 * 12);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i % 5 == 0 ? 0 : 200 + i % 40);
    put("pcc_picture", "box_40x12.pcc", makePccFile(pixels.data(), 40, 12));
    // Width 10: a run of 15 crosses the row end; packed data ends early.
    Bytes spanning = pccHeader(0, 0, 9, 2);
    for (uint8_t b : {192, 5, 207, 7, 193, 192, 255, 9}) spanning.push_back(b);
    put("pcc_picture", "runs_across_rows.pcc", spanning);
    // A rectangle whose 16-bit width wraps, and one reaching past row 199.
    Bytes wrapped = pccHeader(10, 0, 9, 0);
    wrapped.push_back(200);
    put("pcc_picture", "wrapping_width.pcc", wrapped);
    Bytes tall = pccHeader(0, 0, 319, 299);
    for (int i = 0; i < 200; ++i) {
        tall.push_back(255);
        tall.push_back(static_cast<uint8_t>(i));
    }
    put("pcc_picture", "past_the_bottom.pcc", tall);
    put("pcc_picture", "header_only.pcc", pccHeader(0, 0, 181, 101));
    put("pcc_picture", "short_header.pcc", cut(pccHeader(0, 0, 181, 101), 11));
}

void rawSeeds() {
    put("raw_picture", "empty.pic", Bytes{});
    Bytes band(320 * 4);
    for (size_t i = 0; i < band.size(); ++i) band[i] = static_cast<uint8_t>(i);
    put("raw_picture", "four_rows.pic", band);
    put("raw_picture", "one_byte.pic", Bytes{7});
}

void paletteSeeds() {
    Bytes ramp(768);
    for (int i = 0; i < 768; ++i) ramp[i] = static_cast<uint8_t>(i % 64);
    put("palette_file", "ramp.pal", ramp);
    put("palette_file", "too_bright.pal", Bytes(768, 255));
    put("palette_file", "short.pal", cut(ramp, 100));
    Bytes longer = ramp;
    longer.resize(1000, 63);
    put("palette_file", "longer.pal", longer);
}

void fontSeeds() {
    Bytes font(FontBytes);
    for (size_t i = 0; i < font.size(); ++i) font[i] = static_cast<uint8_t>(0x55 ^ i);
    put("font_file", "pattern.fnt", font);
    put("font_file", "short.fnt", cut(font, 700));
    // The tail: x 316, y 196, colour 31, background 0, then a text.
    Bytes tail = font;
    for (uint8_t b : {0x3C, 0x01, 0xC4, 0x00, 31, 0}) tail.push_back(b);
    for (const char* p = "LEVEL 200  SCORES \x8e\x99\x9a\xe1"; *p != 0; ++p)
        tail.push_back(static_cast<uint8_t>(*p));
    put("font_file", "with_text_at_edge.fnt", tail);
    Bytes left = font;
    for (uint8_t b : {0xF0, 0xFF, 0xFE, 0xFF, 12, 200}) left.push_back(b);
    for (int i = 0; i < 70; ++i) left.push_back(static_cast<uint8_t>(33 + i));
    put("font_file", "with_text_left_and_above.fnt", left);
}

Bytes levelBytes(const LevelRecord& record) {
    Bytes bytes(LevelRecordBytes);
    encodeLevelRecord(record, bytes.data());
    return bytes;
}

void levelSeeds() {
    prepareOnePlayerGame();
    const LevelRecord dealt = CurrentRecord;
    put("level_file", "dealt.lev", levelBytes(dealt));

    LevelRecord disordered = dealt;
    for (int k = 0; k < HighScoreEntryCount; ++k) {
        disordered.score[k] = 4000000000u - 600000000u * static_cast<uint32_t>(k);
        disordered.stonesLaid[k] = static_cast<int16_t>(-1000 * k);
        std::memset(disordered.name[k], 'A' + k, HighScoreNameBytes);  // no terminating zero
    }
    put("level_file", "table_out_of_order.lev", levelBytes(disordered));

    Bytes withScore = levelBytes(dealt);
    for (uint8_t b : {0x2D, 0x01, 0x00, 0x00}) withScore.push_back(b);  // books 301 points
    put("level_file", "with_booked_score.lev", withScore);

    // Twins side by side at the opening cells' neighbours are impossible,
    // but a deal of one stone everywhere is not.
    LevelRecord same = dealt;
    std::memset(same.deal, 7, sizeof same.deal);
    put("level_file", "one_stone_everywhere.lev", levelBytes(same));

    Bytes badStone = levelBytes(dealt);
    badStone[DealOffset + 40] = 37;
    put("level_file", "stone_37.lev", badStone);
    put("level_file", "cut.lev", cut(levelBytes(dealt), 200));
}

Bytes saveBytes() {
    Bytes bytes(SaveFileBytes);
    encodeSaveFile(bytes.data());
    return bytes;
}

// Lays `count` stones on their first legal cells, as far as they fit.
void layStones(int count) {
    for (int i = 0; i < count && Game.PouchPosition < PouchSize; ++i) {
        const auto cell = firstLegalCell(Game.CurrentStone);
        if (!cell) return;
        judgePlacement(static_cast<int16_t>(cell->column), static_cast<int16_t>(cell->row));
        commitPlacement(static_cast<int16_t>(cell->column), static_cast<int16_t>(cell->row));
        if (Game.PouchPosition < PouchSize) takeNextStone();
    }
}

// Lays the stones of the deal on the cells of a clearing up to the last
// stone in hand, when the solver finds one.
void layToTheLastStone() {
    StonePouch pouch;
    std::copy_n(CurrentRecord.deal, PouchSize, pouch.begin());
    const SolveResult solved = solvePosition(pouch, Game.Board, Game.PouchPosition, 5000000);
    if (solved.verdict != SolveVerdict::Cleared) return;
    while (Game.PouchPosition < PouchSize - 1) {
        const int cell = solved.cells[Game.PouchPosition];
        const auto column = static_cast<int16_t>(cell / BoardRows);
        const auto row = static_cast<int16_t>(cell % BoardRows);
        if (!judgePlacement(column, row)) return;
        commitPlacement(column, row);
        takeNextStone();
    }
}

void saveSeeds() {
    resetProgram();
    prepareOnePlayerGame();
    prepareLevel();
    startPlay();
    takeNextStone();
    put("save_file", "at_the_start.dat", saveBytes());
    layStones(12);
    put("save_file", "twelve_stones_in.dat", saveBytes());
    const Bytes twelve = saveBytes();
    const GameState twelveIn = Game;
    layStones(100);
    put("save_file", "as_far_as_it_goes.dat", saveBytes());

    // The snapshot of a game whose pouch is used up, and of a two-player game.
    Game.PouchPosition = PouchSize;
    Game.CurrentStone = 0;
    put("save_file", "pouch_used_up.dat", saveBytes());
    Game.PouchPosition = 20;
    Game.CurrentStone = CurrentRecord.deal[20];
    Game.PlayerCount = 2;
    Game.CurrentPlayer = 2;
    Game.PlayerPouchPosition[1] = 30;
    Game.PlayerPouchPosition[2] = 20;
    std::strcpy(Game.PlayerName[2], "OTTO");
    put("save_file", "two_players.dat", saveBytes());

    Bytes bad = saveBytes();
    bad[0] = 0;  // level 0
    put("save_file", "level_0.dat", bad);
    bad = saveBytes();
    bad[1 + 40] = 99;  // a stone that does not exist on the board
    put("save_file", "stone_99.dat", bad);
    put("save_file", "cut.dat", cut(saveBytes(), 600));

    // Twelve stones in, with figures that do not add up.
    bad = twelve;
    bad[289 + DealOffset + 71] = bad[289 + DealOffset + 70] == bad[289 + DealOffset + 71]
                                     ? bad[289 + DealOffset + 69]
                                     : bad[289 + DealOffset + 70];  // a stone three times
    put("save_file", "stone_three_times.dat", bad);
    bad = twelve;
    bad[599 + 1] = 0;  // no stones left, with 54 still in the pouch
    put("save_file", "stones_left_0.dat", bad);
    bad = twelve;
    putUint16(bad.data() + 638 + 2, 0x8000);  // a multiplier of -32768
    put("save_file", "multiplier_minus_32768.dat", bad);

    Game = twelveIn;
    layToTheLastStone();
    put("save_file", "last_stone_in_hand.dat", saveBytes());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [DATA_DIR]\n", argv[0]);
        return 2;
    }
    CorpusDir = argv[1];
    resetProgram();
    pcxSeeds();
    pccSeeds();
    rawSeeds();
    paletteSeeds();
    fontSeeds();
    levelSeeds();
    saveSeeds();
    if (argc >= 3) {
        const std::string data = argv[2];
        copyFromData(data, "pcx_picture", "TAV8.PCX");
        copyFromData(data, "pcc_picture", "BO2.PCC");
        copyFromData(data, "palette_file", "KLVPAL1.PAL");
        copyFromData(data, "font_file", "Z88.FNT");
        copyFromData(data, "level_file", "STO1.LEV");
        copyFromData(data, "level_file", "STO117.LEV");
    }
    return 0;
}
