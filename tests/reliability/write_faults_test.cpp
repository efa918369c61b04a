// Faults while the game writes its files: a read-only user directory, a
// full disk, and the process killed at any moment. Afterwards every file
// holds its old or its new content, whole, and the game starts normally.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "reliability/reliability_support.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/random.h"
#include "storage/level_file.h"
#include "storage/progress_file.h"
#include "storage/save_file.h"
#include "support/game_data.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// Exit code of a child that could not set its fault up.
constexpr int CannotSetUp = 77;

// Version k of the three files the game writes: the level file of level 1,
// the progress file and the working save file. Every byte depends on k, so
// a file mixed from two versions or cut short matches no version.
void setVersion(uint32_t k) {
    resetGameState();
    CurrentRecord = LevelRecord{};
    CurrentRecordLevel = 1;  // the level file these tests write
    seedRandom(k);
    dealStones(CurrentRecord.deal, CurrentRecord.stoneCount);
    for (int e = 0; e < HighScoreEntryCount; ++e) {
        CurrentRecord.score[e] = k * 10 + static_cast<uint32_t>(e);
        CurrentRecord.stonesLaid[e] = static_cast<int16_t>(k % 60 + static_cast<uint32_t>(e));
        std::snprintf(CurrentRecord.name[e], HighScoreNameBytes, "V%u.%d", k, e);
    }
    Game.CurrentLevel = static_cast<uint8_t>(1 + k % LastLevel);
    Game.PouchPosition = static_cast<uint8_t>(6 + k % 60);
    Game.CurrentStone = CurrentRecord.deal[Game.PouchPosition];
    Game.PlayerScore[1] = k * 7919;
    Game.BestScore[1] = k;
    std::snprintf(Game.PlayerName[1], PlayerNameBytes, "P%u", k);
}

Bytes levelBytes(uint32_t k) {
    setVersion(k);
    Bytes bytes(LevelRecordBytes);
    encodeLevelRecord(CurrentRecord, bytes.data());
    return bytes;
}

Bytes progressBytes(uint32_t k) {
    return {static_cast<unsigned char>(1 + k % LastLevel)};
}

Bytes saveBytes(uint32_t k) {
    setVersion(k);
    Bytes bytes(SaveFileBytes);
    encodeSaveFile(bytes.data());
    return bytes;
}

// Writes version k through the game's own storage operations.
bool writeVersion(uint32_t k) {
    setVersion(k);
    const bool level = saveLevelRecord(1);
    const bool progress = saveProgress();
    const bool save = writeSaveFile(WorkingSaveFileName);
    return level && progress && save;
}

// The version a file holds, or -1 when it is no whole version.
long levelVersion(const Bytes& bytes) {
    if (bytes.size() != static_cast<size_t>(LevelRecordBytes)) return -1;
    const uint32_t k =
        (bytes[ScoreOffset] | bytes[ScoreOffset + 1] << 8 | bytes[ScoreOffset + 2] << 16 |
         static_cast<uint32_t>(bytes[ScoreOffset + 3]) << 24) /
        10;
    return levelBytes(k) == bytes ? static_cast<long>(k) : -1;
}

long saveVersion(const Bytes& bytes) {
    if (bytes.size() != SaveFileBytes) return -1;
    constexpr size_t ScoreOfPlayerOne = 602 + 4;
    const uint32_t score = bytes[ScoreOfPlayerOne] | bytes[ScoreOfPlayerOne + 1] << 8 |
                           bytes[ScoreOfPlayerOne + 2] << 16 |
                           static_cast<uint32_t>(bytes[ScoreOfPlayerOne + 3]) << 24;
    const uint32_t k = score / 7919;
    return saveBytes(k) == bytes ? static_cast<long>(k) : -1;
}

void startStorage(const std::string& userDir) {
    HeadlessConfig config;
    config.userDir = userDir;
    startHeadless(config);
}

// Everything in the directory besides the game's three files (and the lock
// file that copies of the game share).
std::vector<std::string> strayFiles(const std::string& dir) {
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "STO1.LEV" && name != ProgressFileName && name != WorkingSaveFileName &&
            name != "filler" && name != ".steine.lock") {
            stray.push_back(name);
        }
    }
    return stray;
}

struct WriteFaults : ::testing::Test {
    TempDir user;
    void SetUp() override {
        startStorage(user.path);
        ASSERT_TRUE(writeVersion(1));
    }
    void expectVersionOne() const {
        EXPECT_EQ(readBytes(user.file("STO1.LEV")), levelBytes(1));
        EXPECT_EQ(readBytes(user.file(ProgressFileName)), progressBytes(1));
        EXPECT_EQ(readBytes(user.file(WorkingSaveFileName)), saveBytes(1));
        EXPECT_EQ(strayFiles(user.path), std::vector<std::string>{});
    }
};

// A whole session over the user directory: the game starts, plays a few
// stones of the level its progress file names and quits in order.
RunEnd playSession(const std::string& userDir) {
    const std::string data = testDataDir();
    HeadlessConfig probe;
    probe.userDir = userDir;
    startHeadless(probe);
    resetGameState();
    Game.CurrentLevel = 1;
    if (platformFileExists(ProgressFileName)) loadProgress();
    LevelRecord record{};
    if (!readLevelRecordFrom(data, userDir, Game.CurrentLevel, record)) return RunEnd::TimedOut;
    return runGame({data, userDir}, sessionScript(planSession(record, 4)));
}

// The user directory made read-only: as a user by its permissions, as root
// (whom permissions do not stop) by a read-only bind mount in a mount
// namespace of the child's own.
bool makeReadOnly(const std::string& dir) {
    if (::geteuid() != 0) return ::chmod(dir.c_str(), 0555) == 0;
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    return ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST_F(WriteFaults, ReadOnlyUserDirectoryKeepsEveryFileAndThePlayGoesOn) {
    const std::string dir = user.path;
    const int code = runInChild([dir] {
        if (!makeReadOnly(dir)) return CannotSetUp;
        startStorage(dir);
        // Each write is refused and says so.
        if (writeVersion(2)) return 1;
        if (saveLevelRecord(1) || saveProgress() || writeSaveFile("STG1.DAT")) return 2;
        if (platformLastWriteProblem() != WriteProblem::NotAllowed) return 5;
        // The game plays on: the level table cleared (the write fails),
        // the game saved (refused), play left, the program quit.
        Script script;
        script.toMainMenu();
        script.click(MenuStart);
        script.openLevelInfo();
        // Each failed write is told in a notice, answered by a click: the
        // table and the saved game the player asked for, the progress at
        // the end.
        script.click(InfoClear);
        script.click(DialogYes);
        script.click(NoticeSpot);
        script.click(InfoSave);
        script.click(WorkingFileSpot);
        script.click(DialogYes);
        script.click(NoticeSpot);
        script.rightClick();
        script.rightClick({150, 60});
        script.click(MenuLeave);
        script.click(DialogYes);
        script.quit();
        script.click(NoticeSpot);
        if (runGame({testDataDir(), dir}, script) != RunEnd::ProgramExited) return 3;
        if (headlessTextOutput() != ClosingLineUtf8) return 4;
        return 0;
    });
    ::chmod(dir.c_str(), 0755);
    if (code == CannotSetUp) GTEST_SKIP() << "cannot make a directory read-only here";
    EXPECT_EQ(code, 0);
    expectVersionOne();
    EXPECT_EQ(runInChild([dir] { return playSession(dir) == RunEnd::ProgramExited ? 0 : 1; }), 0);
}

// A damaged level file of the player's in a read-only user directory cannot
// be moved aside; the level is read from the data directory's copy anyway,
// at every start, instead of playing an empty deal.
TEST_F(WriteFaults, ADamagedCopyInAReadOnlyDirectoryGivesWayToTheDataCopy) {
    const std::string dir = user.path;
    writeBytes(user.file("STO1.LEV"), Bytes(261, 0xEE));
    const int code = runInChild([dir] {
        if (!makeReadOnly(dir)) return CannotSetUp;
        HeadlessConfig config;
        config.dataDir = testDataDir();
        config.userDir = dir;
        startHeadless(config);
        LevelRecord expected{};
        if (!readLevelRecordFrom(testDataDir(), "", 1, expected)) return 1;
        for (int start = 0; start < 2; ++start) {
            resetGameState();
            if (!loadLevelRecord(1)) return 2;
            if (std::memcmp(CurrentRecord.deal, expected.deal, sizeof expected.deal) != 0) return 3;
            startHeadless(config);
        }
        return 0;
    });
    if (code == CannotSetUp) GTEST_SKIP() << "cannot make a directory read-only here";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readBytes(user.file("STO1.LEV")), Bytes(261, 0xEE)) << "kept where it was";
}

// A disk that takes no more than 200 more bytes per file: the progress file
// (one byte) is written, the level file (261) and the save file (672) are
// refused, and the refused ones keep their old content.
TEST_F(WriteFaults, FileSizeLimitRefusesTheLargerFilesWhole) {
    const std::string dir = user.path;
    const int code = runInChild([dir] {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit limit{200, 200};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return CannotSetUp;
        startStorage(dir);
        setVersion(2);
        if (saveLevelRecord(1)) return 1;
        if (platformLastWriteProblem() != WriteProblem::TooLarge) return 4;
        if (!saveProgress()) return 2;
        if (writeSaveFile(WorkingSaveFileName)) return 3;
        return 0;
    });
    if (code == CannotSetUp) GTEST_SKIP() << "cannot limit the file size here";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readBytes(user.file("STO1.LEV")), levelBytes(1));
    EXPECT_EQ(readBytes(user.file(ProgressFileName)), progressBytes(2));
    EXPECT_EQ(readBytes(user.file(WorkingSaveFileName)), saveBytes(1));
    EXPECT_EQ(strayFiles(user.path), std::vector<std::string>{});
    EXPECT_EQ(runInChild([dir] { return playSession(dir) == RunEnd::ProgramExited ? 0 : 1; }), 0);
}

// A real full disk: a 64 KiB memory file system filled to the last block.
// Needs the right to mount, which root has here but not everywhere.
TEST_F(WriteFaults, FullDiskRefusesEveryWriteAndLeavesTheOldFiles) {
    TempDir mountPoint;
    const std::string source = user.path;
    const std::string dir = mountPoint.path;
    const int code = runInChild([source, dir] {
        if (::unshare(CLONE_NEWNS) != 0) return CannotSetUp;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return CannotSetUp;
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return CannotSetUp;
        for (const char* name : {"STO1.LEV", ProgressFileName, WorkingSaveFileName}) {
            fs::copy_file(source + "/" + name, dir + "/" + name);
        }
        // Fill every block that is left.
        const int filler = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::vector<char> block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        while (::write(filler, block.data(), 1) > 0) {
        }
        ::close(filler);

        startStorage(dir);
        setVersion(2);
        if (saveLevelRecord(1) || saveProgress() || writeSaveFile(WorkingSaveFileName)) return 1;
        if (platformLastWriteProblem() != WriteProblem::DiskFull) return 8;
        if (readBytes(dir + "/STO1.LEV") != levelBytes(1)) return 2;
        if (readBytes(dir + "/" + ProgressFileName) != progressBytes(1)) return 3;
        if (readBytes(dir + "/" + WorkingSaveFileName) != saveBytes(1)) return 4;
        if (!strayFiles(dir).empty()) return 5;
        // With room again, the next write goes through and the game starts.
        ::unlink((dir + "/filler").c_str());
        if (!writeVersion(3)) return 6;
        if (playSession(dir) != RunEnd::ProgramExited) return 7;
        return 0;
    });
    if (code == CannotSetUp) GTEST_SKIP() << "cannot mount a memory file system here";
    EXPECT_EQ(code, 0);
}

// A child writes the three files over and over, each round a new version,
// and is killed at a random moment; then every file must be one whole
// version, never a mix or a stub, and the versions never go backwards.
TEST_F(WriteFaults, KilledAtRandomMomentsEveryFileIsOneWholeVersion) {
    // STEINE_KILLS asks for a longer series than the suite's.
    const char* asked = std::getenv("STEINE_KILLS");
    const int Kills = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 150;
    std::mt19937 random(20241222);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    const std::string dir = user.path;
    long lastLevel = 1;
    long lastSave = 1;
    int whole = 0;
    int leftBehind = 0;
    uint32_t next = 2;
    for (int kill = 0; kill < Kills; ++kill) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            startStorage(dir);
            for (uint32_t k = next;; ++k) writeVersion(k);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const long level = levelVersion(readBytes(user.file("STO1.LEV")));
        const long save = saveVersion(readBytes(user.file(WorkingSaveFileName)));
        const Bytes progress = readBytes(user.file(ProgressFileName));
        ASSERT_GE(level, lastLevel) << "level file after kill " << kill;
        ASSERT_GE(save, lastSave) << "save file after kill " << kill;
        ASSERT_EQ(progress.size(), 1u) << "progress file after kill " << kill;
        ASSERT_TRUE(progress[0] >= 1 && progress[0] <= LastLevel);
        lastLevel = level;
        lastSave = save;
        next = static_cast<uint32_t>(std::max(level, save)) + 1;
        ++whole;

        // A killed write may leave its temporary file behind; the next
        // write of that file removes it, so they never pile up.
        const size_t stray = strayFiles(dir).size();
        ASSERT_LE(stray, 3u) << "temporary files pile up after kill " << kill;
        leftBehind += static_cast<int>(stray);
    }
    EXPECT_EQ(whole, Kills);
    EXPECT_GT(lastLevel, 1) << "the child never finished a write";
    std::printf(
        "%d kills, %d with every file whole; %ld versions written; a killed write's "
        "temporary file seen %d times, never more than three at once\n",
        Kills, whole, lastLevel, leftBehind);
    // The next write of each file clears what the last kill left.
    startStorage(dir);
    ASSERT_TRUE(writeVersion(next));
    EXPECT_EQ(strayFiles(dir), std::vector<std::string>{});
    EXPECT_EQ(runInChild([dir] { return playSession(dir) == RunEnd::ProgramExited ? 0 : 1; }), 0);
}

}  // namespace
