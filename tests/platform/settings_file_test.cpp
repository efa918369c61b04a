// The player's settings file: reads that cannot hang, grow without bound or
// echo control bytes, and updates that keep the player's lines, follow a
// link and leave read-only and unchanged files alone.
#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace {

std::string readText(const std::string& path) {
    const std::vector<unsigned char> bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, {text.begin(), text.end()});
}

// What a piece of work run in a child process left: whether it ended in
// time, the text it answered and what it wrote to stderr.
struct BoundedRun {
    // Stays false when the child was killed, by its own alarm or by the parent, or ended with a
    // status other than 0.
    bool ended = false;
    std::string answer;
    std::string notes;
};

// Runs `work` in a forked child that is killed after a few seconds, so that
// a read or write that blocks (on a FIFO, say) fails the test instead of
// hanging it.
BoundedRun runBounded(const TempDir& scratch, const std::function<std::string()>& work) {
    // The child works on a copy of the parent's memory, so nothing it stores in variables comes
    // back. Its answer and its stderr travel through these two files in the scratch directory.
    const std::string answerPath = scratch.file("answer");
    const std::string notesPath = scratch.file("notes");
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        const int notes = ::open(notesPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(notes, STDERR_FILENO);
        const std::string answer = work();
        // _exit writes out no stdio buffers, so this must come first. _exit is used so that the
        // child does not run the exit handlers it inherited from the test program.
        std::fflush(stderr);
        writeText(answerPath, answer);
        ::_exit(0);
    }
    BoundedRun run;
    // Twice the child's own alarm of 5 seconds: the parent steps in only if the alarm did not end
    // the child.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // With WNOHANG, waitpid gives 0 as long as the child still runs, so the parent can look at the
    // clock between the calls instead of blocking with it.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by SIGALRM has not exited in the sense of WIFEXITED, so work that blocked
    // leaves `ended` false.
    run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.answer = readText(answerPath);
    run.notes = readText(notesPath);
    return run;
}

int lineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

bool holdsControlBytes(const std::string& notes) {
    for (const char c : notes) {
        // Plain char may be signed; without the cast bytes from 0x80 up would be negative and the
        // comparison with 0x7F would miss them.
        const auto byte = static_cast<unsigned char>(c);
        // Line ends are allowed because they separate the notes. Everything outside printable
        // ASCII counts, so a raw UTF-8 character in a note fails too.
        if (byte != '\n' && (byte < 0x20 || byte >= 0x7F)) return true;
    }
    return false;
}

// Takes "width" and "height" with a value of digits; every other key is
// unknown. The keys taken are listed as "key=value;".
TakeSetting takeInto(std::string& taken) {
    // An empty answer means the setting was taken; any other text is the reason that ends up in
    // the note. Key and value go into it raw, so the escaping has to happen in the loader. The
    // returned function keeps a reference to `taken`, which must outlive it.
    return [&taken](const std::string& key, const std::string& value) -> std::string {
        if (key != "width" && key != "height") return "unknown setting '" + key + "'";
        // The test for empty is needed: find_first_not_of finds nothing in an empty string either
        // and would let it pass as digits.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
            return "'" + value + "' is no value for " + key;
        }
        taken += key + "=" + value + ";";
        return {};
    };
}

// `size` bytes: the line "width = 800", then a comment filling the rest.
std::string fileOfSize(size_t size) {
    // These 13 bytes and the final line end leave size - 14 for the filler: a size of 100 gets 86
    // times 'x'. A size below 14 would wrap around in the unsigned subtraction.
    std::string text = "width = 800\n#";
    text.append(size - text.size() - 1, 'x');
    return text + "\n";
}

TEST(SettingsFile, ReadsOnlyABoundedRegularFileAndNotesItsLinesSafely) {
    std::string binary;
    // Twenty bad lines, then a good one, then another bad one: the width must still be taken after
    // far more bad lines than are noted one by one.
    for (int line = 0; line < 20; ++line) binary += "\x1b]0;owned\x07\n";
    binary += "width = 800\n\x1b[2J = 1\n";
    // `state` is what readSettingsFile returns, `taken` what loadSettingsFile hands over, and
    // `notes` the number of lines on stderr from both calls together.
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        SettingsFileState state;
        const char* taken;
        int notes;
    } cases[] = {
        {"missing", [](const std::string&) {}, SettingsFileState::Missing, "", 0},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); },
         SettingsFileState::NotRegular, "", 1},
        {"a link to /dev/zero",
         [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
         SettingsFileState::NotRegular, "", 1},
        {"a directory", [](const std::string& path) { ::mkdir(path.c_str(), 0755); },
         SettingsFileState::NotRegular, "", 1},
        {"one byte over the limit",
         [](const std::string& path) { writeText(path, fileOfSize(LargestSettingsFile + 1)); },
         SettingsFileState::TooLarge, "", 1},
        {"100 MB",
         [](const std::string& path) {
             writeText(path, "width = 800\n");
             // Growing the file by truncate leaves a hole, so the 100 MB need not be written. The
             // good first line shows that nothing at all is taken from a file over the limit.
             ASSERT_EQ(::truncate(path.c_str(), 100L << 20), 0);
         },
         SettingsFileState::TooLarge, "", 1},
        {"just at the limit",
         [](const std::string& path) { writeText(path, fileOfSize(LargestSettingsFile)); },
         SettingsFileState::Read, "width=800;", 0},
        {"a byte order mark",
         [](const std::string& path) {
             // The carriage returns must be dropped with the line ends: takeInto would refuse
             // "800\r" as a value that is not all digits. The mark must not become part of the
             // first key.
             writeText(path, "\xEF\xBB\xBFwidth = 800\r\nheight = 600\r\n");
         },
         SettingsFileState::Read, "width=800;height=600;", 0},
        {"comments after the values",
         [](const std::string& path) { writeText(path, "width = 800   # mine\nheight=600#x\n"); },
         SettingsFileState::Read, "width=800;", 1},  // "600#x" is no value: '#' after a blank
        // 21 bad lines: five notes and one that counts the other 16.
        {"binary with escape sequences",
         [&binary](const std::string& path) { writeText(path, binary); }, SettingsFileState::Read,
         "width=800;", MostSettingsNotes + 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir.file("steine.cfg");
        row.make(path);
        // Both calls run in the same child. A FIFO row that expects one note therefore also says
        // that only one of the two calls speaks.
        const BoundedRun run = runBounded(dir, [&path] {
            std::string text;
            const SettingsFileState state = readSettingsFile(path, text);
            std::string taken;
            loadSettingsFile(path, takeInto(taken));
            return std::to_string(static_cast<int>(state)) + " " + taken;
        });
        ASSERT_TRUE(run.ended) << "the read did not end";
        EXPECT_EQ(run.answer, std::to_string(static_cast<int>(row.state)) + " " + row.taken);
        EXPECT_EQ(lineCount(run.notes), row.notes) << run.notes;
        EXPECT_FALSE(holdsControlBytes(run.notes)) << run.notes;
    }
}

TEST(SettingsFile, NotesShowOtherBytesEscapedAndCountTheRest) {
    TempDir dir;
    const std::string path = dir.file("steine.cfg");
    std::string text = "\x1b]0;title\x07 = 1\n";
    // With the title line these make ten bad lines, as takeInto does not know "volume". Five are
    // noted singly, which leaves the 5 counted in the last note.
    for (int line = 0; line < 9; ++line) text += "volume = " + std::to_string(line) + "\n";
    writeText(path, text);
    const BoundedRun run = runBounded(dir, [&path] {
        std::string taken;
        loadSettingsFile(path, takeInto(taken));
        return taken;
    });
    ASSERT_TRUE(run.ended);
    // The doubled backslashes match the four characters \x1b in the note, not the escape byte
    // itself.
    EXPECT_NE(run.notes.find("line 1: unknown setting '\\x1b]0;title\\x07'"), std::string::npos)
        << run.notes;
    EXPECT_NE(run.notes.find("steine.cfg: 5 more lines ignored\n"), std::string::npos) << run.notes;
}

constexpr const char* Header = "# Settings\n";

// What a save finds at `path`, does and leaves. The settings end up in the
// file `path` names, "dotfiles/steine.cfg" beside it when it is a link.
struct SaveCase {
    const char* name;
    // May be null: then nothing is made and the save starts without a file.
    std::function<void(const std::string& path)> make;
    bool saved;
    int why;               // errno of a failed save
    const char* expected;  // the target's content afterwards; nullptr: not read
    // Judged by the inode number, and only if the target existed before the save.
    bool sameFile;         // the target was not replaced
    // Lines on stderr from two saves in one process: 1 for a save that fails twice means that the
    // note is not repeated.
    int notes;
    std::function<void(const std::string& path, const std::string& target)> check;
};

// stat follows a link, so this is the inode of the target. 0 stands for no file, as with a link to
// nothing yet.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// lstat does not follow a link, so the link itself can be recognised. The file type bits are
// included; 0 when there is nothing at the path.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(SettingsFile, SavesChangeOnlyTheOwnedValuesInThePlayersFile) {
    auto plain = [](const char* text) {
        return [text](const std::string& path) { writeText(path, text); };
    };
    auto readOnly = [](const char* text) {
        return [text](const std::string& path) {
            writeText(path, text);
            ::chmod(path.c_str(), 0444);
        };
    };
    auto modeIs = [](mode_t mode) {
        return [mode](const std::string&, const std::string& target) {
            EXPECT_EQ(modeOf(target) & 07777, mode);
        };
    };
    // The link's text is relative and is resolved from the link's own directory, so "dotfiles" has
    // to lie beside it. Only the directory and the link are made; the target does not exist yet.
    auto linked = [](const std::string& path) {
        ::mkdir((path.substr(0, path.rfind('/')) + "/dotfiles").c_str(), 0755);
        ASSERT_EQ(::symlink("dotfiles/steine.cfg", path.c_str()), 0);
    };
    auto stillLinked = [](const std::string& path, const std::string&) {
        EXPECT_TRUE(S_ISLNK(modeOf(path)));
    };
    const SaveCase cases[] = {
        {"missing: created with the header", nullptr, true, 0,
         "# Settings\nwidth = 800\nheight = 600\n", false, 0, nullptr},
        {"comments, blank lines, unknown keys and an unset key kept",
         plain("# mine\n\nvolume = 3\nwidth=640\r\n  height = 600  \nlanguage = en\n"), true, 0,
         "# mine\n\nvolume = 3\nwidth=800\r\n  height = 600  \nlanguage = en\n", false, 0, nullptr},
        {"a missing key added at the end", plain("# mine\nwidth = 1"), true, 0,
         "# mine\nwidth = 800\nheight = 600\n", false, 0, nullptr},
        {"every line of a key, damaged or empty, set",
         plain("width = abc\nwidth = 12\nheight =\r\n"), true, 0,
         "width = 800\nwidth = 800\nheight =600\r\n", false, 0, nullptr},
        {"a byte order mark kept", plain("\xEF\xBB\xBFheight = 1\n"), true, 0,
         "\xEF\xBB\xBFheight = 600\nwidth = 800\n", false, 0, nullptr},
        {"unchanged: not rewritten", plain("height = 600\nwidth = 800\n"), true, 0,
         "height = 600\nwidth = 800\n", true, 0, nullptr},
        {"read-only: left alone", readOnly("width = 1\n"), false, EACCES, "width = 1\n", true, 1,
         modeIs(0444)},
        {"read-only and unchanged: nothing to say", readOnly("width = 800\nheight = 600\n"), true,
         0, "width = 800\nheight = 600\n", true, 0, modeIs(0444)},
        {"its permissions kept",
         [](const std::string& path) {
             // The save replaces this file with a new one (sameFile is false), so the mode 0600
             // has to be carried over to it.
             writeText(path, "width = 1\n");
             ::chmod(path.c_str(), 0600);
         },
         true, 0, "width = 800\nheight = 600\n", false, 0, modeIs(0600)},
        {"a link: its target updated",
         [&linked](const std::string& path) {
             // The link comes first: writeText then writes through it and so creates the file in
             // "dotfiles", not one at `path`.
             linked(path);
             writeText(path, "# dotfiles\nwidth = 1\n");
         },
         true, 0, "# dotfiles\nwidth = 800\nheight = 600\n", false, 0, stillLinked},
        {"a link to nothing yet: its target created", linked, true, 0,
         "# Settings\nwidth = 800\nheight = 600\n", false, 0, stillLinked},
        {"a FIFO: left alone", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, false,
         ENOTSUP, nullptr, true, 0,
         [](const std::string&, const std::string& target) {
             // Only the type is checked. The row has no expected content because reading a FIFO
             // without a writer would block the test itself, outside the bounded child.
             EXPECT_TRUE(S_ISFIFO(modeOf(target)));
         }},
        {"comments after the values kept", plain("width = 640   # mine\nheight =\t# tall\n"), true,
         0, "width = 800   # mine\nheight =\t600 # tall\n", false, 0, nullptr},
        {"keys added to a CRLF file end in CRLF", plain("# mine\r\nwidth = 1\r\n"), true, 0,
         "# mine\r\nwidth = 800\r\nheight = 600\r\n", false, 0, nullptr},
        {"at the limit: never grown past what is read",
         [](const std::string& path) { writeText(path, fileOfSize(LargestSettingsFile)); }, false,
         EFBIG, nullptr, true, 1,
         [](const std::string&, const std::string& target) {
             // The width is already right, but the height line is missing, and adding it would
             // push the file over LargestSettingsFile. So the save must fail and leave every byte
             // in place.
             EXPECT_EQ(readText(target), fileOfSize(LargestSettingsFile));
         }},
        {"too large: left alone",
         [](const std::string& path) { writeText(path, fileOfSize(LargestSettingsFile + 1)); },
         false, EFBIG, nullptr, true, 0,
         [](const std::string&, const std::string& target) {
             EXPECT_EQ(readText(target), fileOfSize(LargestSettingsFile + 1));
         }},
    };
    // Keys that are missing are added in this order. The empty value marks "language" as unset: an
    // existing line such as "language = en" stays, and no line is added for it.
    const std::vector<OwnedSetting> owned = {{"width", "800"}, {"height", "600"}, {"language", ""}};
    for (const SaveCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir.file("steine.cfg");
        if (row.make) row.make(path);
        // Must be found out before the save, while the path is still what the row made of it.
        const std::string target = S_ISLNK(modeOf(path)) ? dir.file("dotfiles/steine.cfg") : path;
        const ino_t before = inodeOf(target);
        // Saved twice, as at the end of a run: the second save finds the
        // file as the first left it and says nothing new.
        const BoundedRun run = runBounded(dir, [&] {
            std::string answers;
            for (int save = 0; save < 2; ++save) {
                // Cleared before each save so that a failure that sets no errno shows up as 0 and
                // not as a value left from earlier.
                errno = 0;
                const bool saved = saveSettingsFile(path, Header, owned);
                // errno is reported only for a failed save, since a call that succeeds may leave
                // any value in it. Two good saves answer "1 0;1 0;".
                answers += std::to_string(saved ? 1 : 0) + " " + std::to_string(saved ? 0 : errno);
                answers += ";";
            }
            return answers;
        });
        ASSERT_TRUE(run.ended) << "the save did not end";
        const std::string answer =
            std::to_string(row.saved ? 1 : 0) + " " + std::to_string(row.why) + ";";
        EXPECT_EQ(run.answer, answer + answer);
        if (row.expected != nullptr) {
            EXPECT_EQ(readText(target), row.expected);
        }
        if (before != 0) {
            // A new file put in place of the old one has another inode, while a file left alone or
            // written in place keeps its own.
            EXPECT_EQ(inodeOf(target) == before, row.sameFile);
        }
        EXPECT_EQ(lineCount(run.notes), row.notes) << run.notes;
        if (row.check) row.check(path, target);
    }
}

}  // namespace
