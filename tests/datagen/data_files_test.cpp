// The generated files as files: the shared palette, the font, the picture
// formats, the level files, and the same bytes on every run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "datagen/datagen.h"
#include "game/data_check.h"
#include "generated_data.h"
#include "gfx/packing.h"
#include "gfx/palette.h"
#include "platform/files/files.h"
#include "platform/headless/headless.h"
#include "rules/stones.h"
#include "storage/level_file.h"
#include "support/temp_dir.h"
#include "text/font.h"

namespace {

// The file as the game reads it in the language: a lettered picture from
// the language's folder, everything else from the data directory.
std::vector<unsigned char> fileBytes(const std::string& name,
                                     Language language = Language::German) {
    // German reads the data directory directly. Another language first tries its own folder and
    // falls back to the shared file, so a picture without words resolves to the same bytes in
    // both.
    const std::string own = generatedDir() + "/" + languageFolder(language) + "/" + name;
    if (language != Language::German && std::filesystem::exists(own)) return readBytes(own);
    return readBytes(generatedDir() + "/" + name);
}

// The numbering has gaps: 4 and 23 are absent. Both the palette test and the unpacking test walk
// this list, so a new PCX picture has to be added here to be covered by them.
const char* const PcxPictures[] = {"TAV0.PCX",  "TAV1.PCX",  "TAV2.PCX",  "TAV3.PCX",  "TAV5.PCX",
                                   "TAV6.PCX",  "TAV7.PCX",  "TAV8.PCX",  "TAV9.PCX",  "TAV10.PCX",
                                   "TAV11.PCX", "TAV12.PCX", "TAV13.PCX", "TAV14.PCX", "TAV15.PCX",
                                   "TAV16.PCX", "TAV17.PCX", "TAV18.PCX", "TAV19.PCX", "TAV20.PCX",
                                   "TAV21.PCX", "TAV22.PCX", "TAV24.PCX"};

}  // namespace

TEST(SharedPalette, KeepsTheStandardColoursTheGameDrawsTextWith) {
    const std::vector<unsigned char> file = fileBytes("KLVPAL1.PAL");
    // 256 entries of three components. This must be an ASSERT, because the lookups below index the
    // vector unchecked and a short file would be read past its end.
    ASSERT_EQ(file.size(), 768u);
    // Entry k takes bytes 3k to 3k + 2, so entry 16 is read from bytes 48, 49 and 50.
    auto rgb = [&](int k) {
        return std::array<int, 3>{file[3 * k], file[3 * k + 1], file[3 * k + 2]};
    };
    // The text colours of the display mode (5, 6 and 9 lighter, to stand out
    // on dark ground), the top of its grey ramp, and its bright hue ramp from
    // red through yellow and green to cyan.
    const std::array<std::array<int, 3>, 16> text = {{{0, 0, 0},
                                                      {0, 0, 42},
                                                      {0, 42, 0},
                                                      {0, 42, 42},
                                                      {42, 0, 0},
                                                      {60, 28, 60},
                                                      {63, 40, 8},
                                                      {42, 42, 42},
                                                      {21, 21, 21},
                                                      {36, 36, 63},
                                                      {21, 63, 21},
                                                      {21, 63, 63},
                                                      {63, 21, 21},
                                                      {63, 21, 63},
                                                      {63, 63, 21},
                                                      {63, 63, 63}}};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(rgb(k), text[k]) << "entry " << k;
    // Entries 16 and 31 are the two ends of the grey ramp, black and full white; the steps between
    // them are not pinned.
    EXPECT_EQ(rgb(16), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(rgb(31), (std::array<int, 3>{63, 63, 63}));
    const std::array<std::array<int, 3>, 13> hues = {{{63, 0, 0},
                                                      {63, 16, 0},
                                                      {63, 31, 0},
                                                      {63, 47, 0},
                                                      {63, 63, 0},
                                                      {47, 63, 0},
                                                      {31, 63, 0},
                                                      {16, 63, 0},
                                                      {0, 63, 0},
                                                      {0, 63, 16},
                                                      {0, 63, 31},
                                                      {0, 63, 47},
                                                      {0, 63, 63}}};
    // The ramp is stored from entry 40 on, so yellow, at k = 4, is entry 44, green is 48 and cyan
    // is 52.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(rgb(40 + k), hues[k]) << "entry " << 40 + k;
    EXPECT_EQ(rgb(32), (std::array<int, 3>{0, 0, 63}));
    EXPECT_EQ(rgb(56), (std::array<int, 3>{31, 31, 63}));
    EXPECT_EQ(rgb(63), (std::array<int, 3>{63, 31, 39}));
    // Components are six-bit intensities with 63 as full brightness, so a palette written on a
    // 0..255 scale would fail here.
    for (unsigned char component : file) EXPECT_LE(component, 63);
}

TEST(SharedPalette, EveryPcxPictureCarriesItExactly) {
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(languageName(language));
        const Palette shared = sharedPalette();
        for (const char* name : PcxPictures) {
            // Overwrites the palette left by the previous picture, which would otherwise let a
            // picture that loads none pass. 0xAA is 170, above the 63 that a component may reach,
            // so it cannot match by chance.
            std::fill(std::begin(LoadedPalette.rgb), std::end(LoadedPalette.rgb), 0xAA);
            showPicture(name, language);
            EXPECT_TRUE(std::equal(std::begin(shared.rgb), std::end(shared.rgb),
                                   std::begin(LoadedPalette.rgb)))
                << name << " does not load back to the shared palette";
        }
    }
}

TEST(Font, HasEveryCharacterTheGameDrawsAndNothingOutsideTheCell) {
    const std::vector<unsigned char> file = fileBytes("Z88.FNT");
    ASSERT_EQ(file.size(), 2048u);
    useGeneratedData();
    loadFont("Z88.FNT");
    std::string needed =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
        "!?.,-<>()*&+=:_'`/%#";
    // Escapes give one byte per letter in the font's own code page, where a UTF-8 source character
    // would give two bytes and so two wrong glyphs.
    needed += "\x8e\x99\x9a\x84\x94\x81\xe1";
    std::set<std::array<uint8_t, 8>> shapes;
    // The loop variable is unsigned so that bytes above 127 index forwards: 0x8e becomes 142 and
    // its glyph starts at byte 1136, where a signed char could give a negative index.
    for (unsigned char c : needed) {
        std::array<uint8_t, 8> glyph{};
        int lit = 0;
        for (int row = 0; row < 8; ++row) {
            glyph[row] = file[c * 8 + row];
            // 0xE0 covers bits 5 to 7, the columns right of the five that are drawn. A pixel there
            // would be lost on the screen.
            EXPECT_EQ(glyph[row] & 0xE0, 0) << "glyph " << int(c) << " row " << row;
            // The shape is taken from the file but the pixels are counted through glyphPixel, so
            // this also exercises the table that loadFont filled.
            for (int column = 0; column < 5; ++column) lit += glyphPixel(c, row, column);
        }
        EXPECT_GT(lit, 0) << "glyph " << int(c) << " is empty";
        // insert reports false when the same eight rows are already in the set, which catches two
        // characters that would look alike. Each character may therefore stand only once in
        // `needed`.
        EXPECT_TRUE(shapes.insert(glyph).second) << "glyph " << int(c) << " repeats another";
    }
    // The drawing code skips spaces without looking at their glyph, so a stray pixel here would
    // not show up in drawn text; the file itself has to be checked.
    for (int row = 0; row < 8; ++row) EXPECT_EQ(file[' ' * 8 + row], 0);
}

// True when glyph `c` sets a pixel in `row`.
static bool usesRow(unsigned char c, int row) {
    // Looks at the loaded FontTable, not at the file, so loadFont has to run before this is
    // called.
    for (int column = 0; column < 5; ++column) {
        if (glyphPixel(c, row, column)) return true;
    }
    return false;
}

TEST(Font, CapitalsStandOnOneBaselineAndDescendersReachTheLastRow) {
    useGeneratedData();
    loadFont("Z88.FNT");
    for (unsigned char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8e\x99\x9a")) {
        // Row 6 is the baseline: digits and capitals, umlauts included, must touch it and leave
        // row 7 to the descenders.
        EXPECT_TRUE(usesRow(c, 6)) << c;
        EXPECT_FALSE(usesRow(c, 7)) << c;
    }
    for (unsigned char c : std::string("gjpqy")) EXPECT_TRUE(usesRow(c, 7)) << c;
    // These small letters have neither ascender nor descender, so they stay within rows 1 to 6.
    // Letters such as b, d or t are left out because they may rise higher.
    for (unsigned char c : std::string("acemnorsuvwxz")) {
        EXPECT_FALSE(usesRow(c, 0)) << c;
        EXPECT_FALSE(usesRow(c, 7)) << c;
    }
}

// Each umlaut's dots stand in the top row with a clear row under them, so
// that they never touch the letter (a capital whose dots met its corners read
// as the plain letter); and the letters of more than one stem reach both
// outer columns, so that no hollow side opens a gap in a word.
TEST(Font, UmlautDotsHaveAClearRowAndWideSmallLettersFillTheCell) {
    useGeneratedData();
    loadFont("Z88.FNT");
    auto usesColumn = [](unsigned char c, int column) {
        for (int row = 0; row < 8; ++row) {
            if (glyphPixel(c, row, column)) return true;
        }
        return false;
    };
    // Rows 0, 1 and 2 must read dots, gap, letter. The capitals have the same eight rows as the
    // small letters, so their body can begin no higher than row 2.
    for (unsigned char c : std::string("\x8e\x99\x9a\x84\x94\x81")) {
        EXPECT_TRUE(usesRow(c, 0)) << int(c);
        EXPECT_FALSE(usesRow(c, 1)) << int(c) << ": the dots touch the letter";
        EXPECT_TRUE(usesRow(c, 2)) << int(c);
    }
    // The narrow letters f, i, j, l and t are left out, since they need not reach both sides of
    // the cell.
    for (unsigned char c : std::string("abcdeghkmnopqrsuvwxyz")) {
        EXPECT_TRUE(usesColumn(c, 0) && usesColumn(c, 4)) << c << " leaves a side open";
    }
}

TEST(PictureFiles, PackedPicturesUnpackToExactlyTheirPixels) {
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(languageName(language));
        for (const char* name : PcxPictures) {
            const std::vector<unsigned char> file = fileBytes(name, language);
            // Checked before the subtraction below, which is unsigned: on a file shorter than the
            // palette it would wrap round to a huge offset.
            ASSERT_GT(file.size(), static_cast<size_t>(PcxFixedBytes)) << name;
            // The packed data must end exactly where the palette marker stands.
            const size_t end = file.size() - PcxPaletteBytes - 1;
            EXPECT_EQ(file[end], PcxPaletteMarker) << name;
            size_t position = PackedHeaderBytes;
            size_t pixels = 0;
            PackedItem item{};
            // Passing `end` as the limit keeps the marker and the palette from being read as
            // packed pixels. The loop also stops when an item cannot be read, and the check on
            // position afterwards tells that apart from a proper finish.
            while (position < end && readPackedItem(file.data(), end, position, item)) {
                pixels += item.count;
            }
            EXPECT_EQ(position, end) << name;
            // 320 x 200 pixels. Together with the position check this rules out both missing
            // pixels and surplus ones.
            EXPECT_EQ(pixels, 64000u) << name;
        }
        const struct {
            const char* name;
            int width, height;
        } cutouts[] = {{"BO1.PCC", 182, 102}, {"BO2.PCC", 200, 60}, {"BO3.PCC", 196, 140}};
        // The cut-outs are unpacked up to the end of the file, with no palette marker looked for.
        // Their pixel total must match their own size, for example 182 x 102 = 18564 for BO1.PCC.
        for (const auto& c : cutouts) {
            const ShownPicture picture = showPicture(c.name, language);
            EXPECT_EQ(picture.width, c.width) << c.name;
            EXPECT_EQ(picture.height, c.height) << c.name;
            const std::vector<unsigned char> file = fileBytes(c.name, language);
            size_t position = PackedHeaderBytes;
            size_t pixels = 0;
            PackedItem item{};
            while (readPackedItem(file.data(), file.size(), position, item)) pixels += item.count;
            EXPECT_EQ(pixels, static_cast<size_t>(c.width * c.height)) << c.name;
        }
    }
}

TEST(PictureFiles, RawPicturesHaveWholeRowsAndTheNoticesCoverOnlyTheTop) {
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(languageName(language));
        EXPECT_EQ(fileBytes("KLVKIT1.PIC", language).size(), 64000u);
        // At least 146 rows, or 46720 bytes, but no more than one full screen.
        EXPECT_GE(fileBytes("BOX.PIC", language).size(), 146u * 320u);
        EXPECT_LE(fileBytes("BOX.PIC", language).size(), 64000u);
        for (const char* name : {"BOX1.PIC", "BOX2.PIC", "BOX3.PIC"}) {
            const size_t size = fileBytes(name, language).size();
            EXPECT_LT(size, 64000u) << name;
            // A remainder would mean that the last row is cut short; 320 bytes make one row.
            EXPECT_EQ(size % 320, 0u) << name;
        }
        // The both-scores box must reach below its second line at y 110.
        EXPECT_GE(fileBytes("BOX3.PIC", language).size(), 125u * 320u);
    }
}

TEST(LevelFiles, TwoHundredDealsObeyThePouchRulesWithDefaultTables) {
    useGeneratedData();
    std::set<std::string> deals;  // each deal as a byte string
    for (int level = 1; level <= 200; ++level) {
        const FileName name = levelFileName(static_cast<uint8_t>(level));
        ASSERT_EQ(fileBytes(name.text).size(), 261u) << name.text;
        // Clears what the previous level left behind, so that a field the loader failed to fill
        // cannot pass on old values.
        std::memset(&CurrentRecord, 0, sizeof CurrentRecord);
        ASSERT_TRUE(loadLevelRecord(static_cast<uint8_t>(level))) << name.text;
        const LevelRecord& record = CurrentRecord;
        int count[StoneKinds + 1] = {};
        for (StoneId id : record.deal) {
            // Has to abort before the count below, since an id above StoneKinds would write
            // outside the array.
            ASSERT_TRUE(id >= 1 && id <= StoneKinds) << name.text;
            ++count[id];
        }
        std::set<int> openingColours;
        // A set drops repeats, so a size of six means that six different colours occur among the
        // opening stones.
        for (int k = 0; k < OpeningStoneCount; ++k) openingColours.insert(colourOf(record.deal[k]));
        EXPECT_EQ(openingColours.size(), 6u) << name.text;
        EXPECT_EQ(record.stoneCount[0], 0) << name.text;
        // The pairs are counted twice over: `count` is tallied here from the deal, while
        // stoneCount is the table kept in the record. Both must say two, or the record contradicts
        // itself.
        for (int id = 1; id <= StoneKinds; ++id) {
            EXPECT_EQ(count[id], 2) << name.text << " stone " << id;
            EXPECT_EQ(record.stoneCount[id], 2) << name.text << " stone " << id;
        }
        for (int k = 0; k < HighScoreEntryCount; ++k) {
            EXPECT_STREQ(record.name[k], "Kelvarion") << name.text;
            EXPECT_EQ(record.score[k], DefaultEntryScore) << name.text;
            EXPECT_EQ(record.stonesLaid[k], 0) << name.text;
        }
        // Equal deals collapse into one member of the set, so the final size of 200 proves that no
        // two levels share an order.
        deals.insert(std::string(std::begin(record.deal), std::end(record.deal)));
    }
    EXPECT_EQ(deals.size(), 200u) << "every level deals its own order";
}

// The English folder holds an English picture for every picture with words,
// lettered differently from the German one and of the same size, and
// nothing else: pictures without words, the palette, the font and the
// level files exist once, in the data directory.
TEST(PictureFiles, TheEnglishSetHoldsEveryLetteredPictureAndNothingElse) {
    const std::string folder = generatedDir() + "/" + languageFolder(Language::English);
    std::set<std::string> english;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        english.insert(entry.path().filename().string());
    }
    std::set<std::string> lettered;
    for (const PictureDesign& design : pictureDesigns()) {
        if (!design.lettered) continue;
        lettered.insert(design.name);
        const ShownPicture german = showPicture(design.name, Language::German);
        const ShownPicture shown = showPicture(design.name, Language::English);
        EXPECT_EQ(shown.width, german.width) << design.name;
        EXPECT_EQ(shown.height, german.height) << design.name;
        // Sizes must agree but pixels must not: equal pixels would mean that the German lettering
        // was drawn for English too.
        EXPECT_NE(shown.pixels, german.pixels) << design.name << " is not lettered in English";
    }
    // Comparing whole sets fails in both directions, on a lettered picture without an English copy
    // and on a file in the folder that has no business there.
    EXPECT_EQ(english, lettered);
    // The comparison above trusts the `lettered` flags on both sides, so two pictures known to be
    // wordless are named outright.
    EXPECT_FALSE(lettered.count("TAV0.PCX") || lettered.count("TAV12.PCX"))
        << "the boards and the title carry no words";
}

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    TempDir again;
    ASSERT_TRUE(generateAllData(again.path));
    // Three levels stand for all 200 here; sounds and pictures are added in full below.
    std::vector<std::string> names = {"KLVPAL1.PAL", "Z88.FNT", "STO1.LEV", "STO77.LEV",
                                      "STO200.LEV"};
    for (const SoundFacts& sound : Sounds) names.emplace_back(sound.file);
    for (const PictureDesign& design : pictureDesigns()) {
        names.push_back(design.name);
        if (design.lettered) names.push_back(std::string("en/") + design.name);
    }
    for (const std::string& name : names) {
        // A name with the "en/" prefix is simply a path below the data directory, so fileBytes
        // finds the English copy without being given a language.
        EXPECT_EQ(readBytes(again.file(name)), fileBytes(name)) << name;
    }
}

// The game's check before the start knows every picture the generator
// draws, with its format and whether it has a copy in every language, and
// finds the generated data whole in both languages.
TEST(DataCheck, KnowsEveryGeneratedPictureAndFindsTheDataWhole) {
    // Starts with the whole list of the check. Each design strikes out its own name, so what is
    // left at the end are entries that no picture accounts for.
    std::set<std::string> checked;
    for (const DataFileEntry& file : gameDataFiles()) checked.insert(file.name);
    for (const PictureDesign& design : pictureDesigns()) {
        SCOPED_TRACE(design.name);
        const auto entry = std::find_if(
            gameDataFiles().begin(), gameDataFiles().end(),
            [&](const DataFileEntry& file) { return design.name == std::string(file.name); });
        // Must abort when nothing was found, because the end iterator is dereferenced right after.
        ASSERT_NE(entry, gameDataFiles().end());
        EXPECT_EQ(entry->lettered, design.lettered);
        // Any format other than Raw and Pcx is taken as Pcc, so a fourth format would need its own
        // branch here.
        const DataKind kind = design.format == PictureFormat::Raw   ? DataKind::Raw
                              : design.format == PictureFormat::Pcx ? DataKind::Pcx
                                                                    : DataKind::Pcc;
        EXPECT_EQ(entry->kind, kind);
        checked.erase(design.name);
    }
    // The palette and the font are the two checked files that are not pictures. A further name
    // here is a file the check wants but no design draws.
    EXPECT_EQ(checked, (std::set<std::string>{"KLVPAL1.PAL", "Z88.FNT"}));
    std::set<std::string> sounds;
    for (const SoundFacts& sound : Sounds) sounds.insert(sound.file);
    std::set<std::string> soundsChecked;
    for (const DataFileEntry& file : soundDataFiles()) {
        EXPECT_EQ(file.kind, DataKind::Sound) << file.name;
        EXPECT_FALSE(file.lettered) << file.name;
        soundsChecked.insert(file.name);
    }
    // Set equality again works both ways: a sound missing from the check fails as surely as one
    // the check invents.
    EXPECT_EQ(soundsChecked, sounds);
    for (const Language language : {Language::German, Language::English}) {
        HeadlessConfig config;
        config.dataDir = generatedDir();
        config.language = language;
        startHeadless(config);
        // An empty list means that no file was reported. The platform is started anew for each
        // language because the language is part of its configuration.
        EXPECT_EQ(damagedGameData(), std::vector<std::string>{});
    }
}

// A data file that is there but cannot be opened is as bad as a missing
// one: the check opens each file instead of only looking at its size.
TEST(DataCheck, NamesAFileThatCannotBeRead) {
    // Works on a copy so that the generated data shared with the other tests keeps its
    // permissions. The folder is opened to everyone, as the child may look at it as another user.
    TempDir copy;
    std::filesystem::copy(generatedDir(), copy.path, std::filesystem::copy_options::recursive);
    ::chmod(copy.path.c_str(), 0755);
    // Unreadable for the player: mode 000 (root, whom modes do not stop,
    // checks as another user).
    ::chmod(copy.file("TAV1.PCX").c_str(), 0000);
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    // A child process is needed because giving up root cannot be undone; the test runner itself
    // must keep its rights.
    const pid_t child = ::fork();
    if (child == 0) {
        // Status 77 tells the parent that the change of user failed, which it turns into a skip.
        // The child leaves through _exit throughout, so it never runs the TempDir destructor,
        // which belongs to the parent.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(77);
        HeadlessConfig config;
        config.dataDir = copy.path;
        startHeadless(config);
        // The whole list is compared, so the check must name the unreadable file and must not
        // complain about any other.
        const std::vector<std::string> expected{"TAV1.PCX: missing or unreadable"};
        ::_exit(damagedGameData() == expected ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(copy.file("TAV1.PCX").c_str(), 0644);
    // An exit status has meaning only after a normal exit, so a child killed by a signal fails
    // here before its status is read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot take another user's part here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
