/*
 * Runs work in forked child processes and reduces their end to one integer, and works out
 * beforehand which stones a scripted session can lay. A level record read from disk goes to
 * planSession, which plays the deal on a board of its own; sessionScript then turns the resulting
 * cells into clicks.
 */
#include "reliability/reliability_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "rules/stones.h"
#include "support/game_data.h"
#include "support/temp_dir.h"

pid_t startInChild(const std::function<int()>& body) {
    // The child inherits unflushed stdio buffers and would print their text a second time.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 101;
        try {
            code = body();
        } catch (...) {
            code = 102;
        }
        // _exit skips the stdio flush, so the child's output would be lost without this one.
        std::fflush(nullptr);
        ::_exit(code);
    }
    return pid;
}

int exitCodeOf(pid_t pid) {
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child killed by signal 9 gives 137.
    return 128 + WTERMSIG(status);
}

int runInChild(const std::function<int()>& body) {
    return exitCodeOf(startInChild(body));
}

SessionPlan planSession(const LevelRecord& record, int stones) {
    Board board = openingBoard(record);
    std::vector<int> fitting;  // as long as each stone fits, one more than wanted
    // With `stones` 3 up to four are tried: if all fit, three are laid and the fourth stays in
    // hand; if only two fit, one is laid.
    for (int i = 0; i <= stones && OpeningStoneCount + i < PouchSize; ++i) {
        const StoneId stone = record.deal[OpeningStoneCount + i];
        const std::vector<int> legal = legalCellsFor(board, stone);
        if (legal.empty()) break;
        board[legal.front()] = stone;
        fitting.push_back(legal.front());
    }
    SessionPlan plan;
    plan.blockedAtOnce = fitting.empty();
    // The last fitting stone stays in hand, so that play is not blocked.
    size_t laid = fitting.empty() ? 0 : fitting.size() - 1;
    if (laid > static_cast<size_t>(stones)) laid = static_cast<size_t>(stones);
    plan.cells.assign(fitting.begin(), fitting.begin() + static_cast<long>(laid));
    return plan;
}

Script sessionScript(const SessionPlan& plan) {
    Script script;
    script.toMainMenu();
    script.click(MenuStart);
    if (plan.blockedAtOnce) {
        script.click(Nowhere);  // the box with the stone that fits nowhere
    } else {
        // With 8 rows, cell 43 is column 5, row 3.
        for (int cell : plan.cells) script.layStone(cell / BoardRows, cell % BoardRows);
        script.rightClick({150, 60});
        script.click(MenuLeave);
        script.click(DialogYes);
    }
    script.quit();
    return script;
}

bool readLevelRecordFrom(const std::string& dataDir, const std::string& userDir, uint8_t level,
                         LevelRecord& record) {
    const std::string name = levelFileName(level).text;
    for (const std::string& dir : {userDir, dataDir}) {
        const std::string path = dir + "/" + name;
        if (dir.empty() || !std::filesystem::exists(path)) continue;
        const std::vector<unsigned char> bytes = readBytes(path);
        // A short or invalid user copy ends the search; the data directory is tried only when that
        // copy is absent.
        if (bytes.size() < static_cast<size_t>(LevelRecordBytes)) return false;
        for (int i = 0; i < PouchSize; ++i) {
            const unsigned char stone = bytes[DealOffset + i];
            if (stone < 1 || stone > StoneKinds) return false;
        }
        decodeLevelRecord(bytes.data(), record);
        return true;
    }
    return false;
}
