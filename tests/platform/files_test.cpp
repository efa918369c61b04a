// File services: lookup order (in both languages), bounded reads, atomic
// writes, unsafe names, damaged user copies set aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

// Every test gets directories of its own, because gtest builds a new fixture for each one, and the
// headless platform is started on them before the body runs. A test that needs another language or
// user directory calls startHeadless again with a config of its own.
struct FilesTest : ::testing::Test {
    TempDir data;
    TempDir user;
    void SetUp() override {
        HeadlessConfig config;
        config.dataDir = data.path;
        config.userDir = user.path;
        startHeadless(config);
    }
};

TEST_F(FilesTest, ReadsPreferTheUserCopyOverTheDataCopy) {
    writeBytes(data.file("STO1.LEV"), {1, 2, 3});
    unsigned char buffer[8] = {};
    EXPECT_EQ(platformReadFile("STO1.LEV", 0, buffer, sizeof buffer), 3);
    EXPECT_EQ(buffer[2], 3);

    // Four bytes against the data copy's three, so the returned length alone already tells which
    // copy was read.
    writeBytes(user.file("STO1.LEV"), {9, 9, 9, 9});
    EXPECT_EQ(platformReadFile("STO1.LEV", 0, buffer, sizeof buffer), 4);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_TRUE(platformFileExists("STO1.LEV"));
    EXPECT_FALSE(platformFileExists("STO2.LEV"));
    // A name found in neither directory reads as -1, which no file length can be.
    EXPECT_EQ(platformReadFile("STO2.LEV", 0, buffer, sizeof buffer), -1);
}

// In English a picture is read from the data directory's folder "en" when
// it is there, and from the data directory itself otherwise; the player's
// own files come first in both languages, and German never looks into "en".
TEST_F(FilesTest, EnglishReadsTheLanguagesFolderFirstAndGermanNever) {
    std::filesystem::create_directories(data.file("en"));
    // The files cover three cases: TAV7.PCX lies in both the data directory and "en", TAV0.PCX
    // only in the data directory, and STO1.LEV in the data directory and the user's. Each copy
    // holds a different byte, so the byte read names the copy.
    writeBytes(data.file("TAV7.PCX"), {1});
    writeBytes(data.file("en/TAV7.PCX"), {2});
    writeBytes(data.file("TAV0.PCX"), {3});
    writeBytes(data.file("STO1.LEV"), {4});
    writeBytes(user.file("STO1.LEV"), {5});
    const struct {
        const char* name;
        unsigned char german;
        unsigned char english;
    } reads[] = {{"TAV7.PCX", 1, 2}, {"TAV0.PCX", 3, 3}, {"STO1.LEV", 5, 5}};
    for (const Language language : {Language::German, Language::English}) {
        HeadlessConfig config;
        config.dataDir = data.path;
        config.userDir = user.path;
        config.language = language;
        // Started again for each language, which replaces the configuration that SetUp gave.
        startHeadless(config);
        EXPECT_EQ(platformLanguage(), language);
        for (const auto& read : reads) {
            // No file here holds a 0, so a read that leaves the byte untouched fails the
            // comparison below.
            unsigned char byte = 0;
            EXPECT_EQ(platformReadFile(read.name, 0, &byte, 1), 1) << read.name;
            EXPECT_EQ(byte, language == Language::English ? read.english : read.german)
                << read.name;
        }
        // The file is there, so the refusal comes from the slash in the name: the folder is
        // reached through the language, not through a caller's path.
        EXPECT_FALSE(platformFileExists("en/TAV7.PCX"));
    }
}

TEST_F(FilesTest, ReadsStayWithinOffsetAndCapacity) {
    writeBytes(data.file("A.PIC"), {10, 11, 12, 13, 14, 15});
    unsigned char buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    // The result is the length of the whole file, 6, not the number of bytes copied. From offset 4
    // only 14 and 15 remain, so two of the four places in the buffer are filled.
    EXPECT_EQ(platformReadFile("A.PIC", 4, buffer, sizeof buffer), 6);
    EXPECT_EQ(buffer[0], 14);
    EXPECT_EQ(buffer[1], 15);
    EXPECT_EQ(buffer[2], 0xEE);  // past the end of the file: untouched
    // The capacity of 2 cuts the copy after 10 and 11, while the result is still 6. A caller can
    // compare the two to see that its buffer was too small.
    EXPECT_EQ(platformReadFile("A.PIC", 0, buffer, 2), 6);
    EXPECT_EQ(buffer[0], 10);
    EXPECT_EQ(buffer[2], 0xEE);
    EXPECT_EQ(platformReadFile("A.PIC", 100, buffer, 4), 6);  // length only
}

TEST_F(FilesTest, WritesGoToTheUserDirectoryAndReplaceWhole) {
    const unsigned char first[] = {1, 2, 3, 4, 5};
    // Shorter than the first write on purpose: writing over the old bytes without replacing the
    // file would leave 7, 2, 3, 4, 5.
    const unsigned char second[] = {7};
    ASSERT_TRUE(platformWriteFile("STINFO.DAT", first, sizeof first));
    ASSERT_TRUE(platformWriteFile("STINFO.DAT", second, sizeof second));
    EXPECT_EQ(readBytes(user.file("STINFO.DAT")), std::vector<unsigned char>{7});
    EXPECT_FALSE(fileExists(data.file("STINFO.DAT")));
    // No temporary file is left behind.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(user.path)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile) {
    if (geteuid() == 0) {
        // root writes into read-only directories; use a missing directory.
        HeadlessConfig config;
        config.userDir = user.file("missing");
        startHeadless(config);
        const unsigned char bytes[] = {1};
        EXPECT_FALSE(platformWriteFile("STINFO.DAT", bytes, 1));
        EXPECT_EQ(platformLastWriteProblem(), WriteProblem::NoDirectory);
        return;
    }
    writeBytes(user.file("STINFO.DAT"), {5});
    // Creating or renaming an entry needs write permission on the directory, which 0555 takes
    // away. The old file itself stays writable, so a write straight into it would succeed and fail
    // this test.
    chmod(user.path.c_str(), 0555);
    const unsigned char bytes[] = {6};
    EXPECT_FALSE(platformWriteFile("STINFO.DAT", bytes, 1));
    EXPECT_EQ(platformLastWriteProblem(), WriteProblem::NotAllowed);
    // Given back because entries cannot be removed from a directory without write permission.
    chmod(user.path.c_str(), 0755);
    EXPECT_EQ(readBytes(user.file("STINFO.DAT")), std::vector<unsigned char>{5});
}

// Each damaged copy is kept under a name of its own; reads then find the
// data directory's copy, and writes make a new user copy.
TEST_F(FilesTest, DamagedUserCopiesAreSetAsideAndKept) {
    writeBytes(data.file("STO1.LEV"), {1});
    EXPECT_FALSE(platformSetAsideDamaged("STO1.LEV")) << "no user copy: nothing to move";
    EXPECT_TRUE(fileExists(data.file("STO1.LEV")));
    // The user copy is written anew in each round, as the last one was moved away. The values 7, 8
    // and 9 show afterwards which round's copy ended up under which name.
    for (unsigned char generation : {7, 8, 9}) {
        writeBytes(user.file("STO1.LEV"), {generation});
        EXPECT_TRUE(platformSetAsideDamaged("STO1.LEV"));
        unsigned char byte = 0;
        EXPECT_EQ(platformReadFile("STO1.LEV", 0, &byte, 1), 1);
        EXPECT_EQ(byte, 1) << "the data directory's copy";
    }
    // The first copy takes the plain suffix and the numbering starts at 2. No later round may
    // overwrite an earlier copy.
    EXPECT_EQ(readBytes(user.file("STO1.LEV.damaged")), std::vector<unsigned char>{7});
    EXPECT_EQ(readBytes(user.file("STO1.LEV.damaged.2")), std::vector<unsigned char>{8});
    EXPECT_EQ(readBytes(user.file("STO1.LEV.damaged.3")), std::vector<unsigned char>{9});
    const unsigned char fresh = 5;
    EXPECT_TRUE(platformWriteFile("STO1.LEV", &fresh, 1));
    EXPECT_EQ(readBytes(user.file("STO1.LEV.damaged")), std::vector<unsigned char>{7});
    EXPECT_FALSE(platformSetAsideDamaged("../STO1.LEV"));
}

// Whatever is planted under a write's temporary name (a link to a file
// elsewhere, a dangling link, a file) is neither followed nor truncated nor
// renamed over the target: the write takes another temporary name.
TEST_F(FilesTest, AWriteNeverFollowsWhatIsPlantedAtItsTemporaryName) {
    namespace fs = std::filesystem;
    TempDir elsewhere;
    // This must match the name a write tries first: the target's name, ".tmp-" and the process id.
    // The test and the write share one process, so getpid() gives the same number. With another
    // naming scheme the plants would lie where no write looks, and the test would prove nothing.
    const std::string temporary = user.file("STINFO.DAT.tmp-" + std::to_string(::getpid()));
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and get the other
        // directory as an argument.
        void (*plant)(const std::string& at, const std::string& elsewhere);
    } plants[] = {
        {"a link to a file",
         [](const std::string& at, const std::string& dir) {
             writeBytes(dir + "/victim", {1, 2, 3, 4});
             fs::create_symlink(dir + "/victim", at);
         }},
        {"a dangling link",
         [](const std::string& at, const std::string& dir) {
             // The link's target does not exist. Opening the link for writing with creation
             // allowed would make the file "created", which is looked for at the end.
             fs::create_symlink(dir + "/created", at);
         }},
        {"a file",
         [](const std::string& at, const std::string&) {
             writeBytes(at, {7, 7});
         }},
    };
    for (const auto& planted : plants) {
        SCOPED_TRACE(planted.what);
        // The last round's plant is still there, as the round itself demands, and create_symlink
        // fails on a name that is taken. Removing a link leaves its target alone, so "victim"
        // lasts until the final check.
        fs::remove(temporary);
        fs::remove(user.file("STINFO.DAT"));
        planted.plant(temporary, elsewhere.path);
        const unsigned char level = 17;
        ASSERT_TRUE(platformWriteFile("STINFO.DAT", &level, 1));
        // symlink_status looks at the entry itself, so a planted link renamed over the target
        // would show as a link here, even if it led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(user.file("STINFO.DAT"))));
        EXPECT_EQ(readBytes(user.file("STINFO.DAT")), std::vector<unsigned char>{17});
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary))) << "left as it was";
    }
    EXPECT_EQ(readBytes(elsewhere.file("victim")), (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_FALSE(fs::exists(elsewhere.file("created")));
}

TEST_F(FilesTest, NamesWithPathsAreRefused) {
    writeBytes(data.file("X.DAT"), {1});
    const unsigned char bytes[] = {1};
    // The backslash is refused as well, although Linux allows it in a file name.
    for (const char* name : {"../X.DAT", "a/b", "..", "", "x\\y", "."}) {
        EXPECT_FALSE(platformFileExists(name)) << name;
        EXPECT_FALSE(platformWriteFile(name, bytes, 1)) << name;
        unsigned char b = 0;
        EXPECT_EQ(platformReadFile(name, 0, &b, 1), -1) << name;
    }
}

}  // namespace
