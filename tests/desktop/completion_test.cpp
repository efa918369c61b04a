// The shells' completion as the build wrote it: bash run on the script
// completes the option names and each option's values, and every word it
// offers is one the command line takes. zsh, when installed, reads its
// script without complaint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_command_line.h"
#include "support/temp_dir.h"

namespace {

// Commands are built as strings and run through the system shell: haveShell decides whether a test
// can run, output captures what a command prints, and bashCompletes uses it to call the script's
// _steine function with hand-set completion variables. The offered words are compared with fixed
// lists or with the rows of commandLineOptions(), and parses hands them to parseCommandLine inside
// the test process, which ties the script to the parser.
const std::string BashScript = std::string(STEINE_COMPLETION_DIR) + "/bash/steine";
const std::string ZshScript = std::string(STEINE_COMPLETION_DIR) + "/zsh/_steine";

bool haveShell(const char* shell) {
    return std::system((std::string("command -v ") + shell + " >/dev/null 2>&1").c_str()) == 0;
}

// Returns the command's standard output; its error output is included only if the command
// redirects it. *status receives pclose's raw wait status, which is zero only when the command
// exited with 0.
std::string output(const std::string& command, int* status = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string text;
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), got);
    const int result = pclose(pipe);
    if (status != nullptr) *status = result;
    return text;
}

// What bash's completion offers for the command line `words` (as bash
// splits them, the last one being completed), sorted.
std::vector<std::string> bashCompletes(const std::vector<std::string>& words) {
    std::string array;
    // Quoting keeps "" and "=" as array elements of their own: {"steine", ""} becomes COMP_WORDS=(
    // 'steine' '') with COMP_CWORD=1, a cursor after a space. A word must not itself contain a
    // single quote, and the list needs at least one word.
    for (const std::string& word : words) array += " '" + word + "'";
    const std::string script = "source '" + BashScript + "'; COMP_WORDS=(" + array +
                               "); COMP_CWORD=" + std::to_string(words.size() - 1) +
                               "; _steine; printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    std::string quoted;
    // The script goes to bash -c inside single quotes, so each quote in it is written as '\'':
    // close, escaped quote, reopen.
    for (char c : script) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    std::istringstream lines(output("bash --norc --noprofile -c '" + quoted + "'"));
    std::vector<std::string> offered;
    for (std::string line; std::getline(lines, line);) {
        // With an empty COMPREPLY printf still prints one blank line; dropping it turns "no
        // offers" into an empty list.
        if (!line.empty()) offered.push_back(line);
    }
    return offered;
}

bool parses(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "steine");
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, so they are taken only after the insert,
    // which may move them. The closing null is not counted in argc.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    CommandLine line;
    std::string error;
    return parseCommandLine(static_cast<int>(arguments.size()), argv.data(), line, error);
}

using Words = std::vector<std::string>;

TEST(BashCompletion, CompletesOptionNamesAndTheirValues) {
    if (!haveShell("bash")) GTEST_SKIP() << "no bash";
    ASSERT_TRUE(std::filesystem::is_regular_file(BashScript)) << BashScript;
    EXPECT_EQ(bashCompletes({"steine", "--sc"}),
              (Words{"--scale", "--scaling", "--screenshot-scale"}));
    EXPECT_EQ(bashCompletes({"steine", "--scaling", ""}), (Words{"integer", "nearest", "sharp"}));
    // An option without a value in front does not disturb the completion of the next one.
    EXPECT_EQ(bashCompletes({"steine", "-f", "--language", ""}), (Words{"de", "en"}));
    // --option=value: bash splits the '=' off as a word of its own.
    EXPECT_EQ(bashCompletes({"steine", "--language", "=", ""}), (Words{"de", "en"}));
    EXPECT_EQ(bashCompletes({"steine", "--language", "="}), (Words{"de", "en"}));
    EXPECT_EQ(bashCompletes({"steine", "--scaling", "=", "n"}), (Words{"nearest"}));
    EXPECT_EQ(bashCompletes({"steine", "--screenshot-scale", "w"}), (Words{"window"}));

    TempDir dir;
    std::filesystem::create_directory(dir.file("games"));
    std::filesystem::create_directory(dir.file("gallery"));
    // The file shares the prefix "ga" but must not be offered, as only directories fit here.
    writeBytes(dir.file("game.txt"), {1});
    EXPECT_EQ(bashCompletes({"steine", "--data-dir", dir.file("ga")}),
              (Words{dir.file("gallery"), dir.file("games")}));
}

TEST(BashCompletion, OffersEveryOptionAndOnlyValuesTheCommandLineTakes) {
    if (!haveShell("bash")) GTEST_SKIP() << "no bash";
    Words names;
    for (const OptionRow& o : commandLineOptions()) {
        names.push_back(std::string("--") + o.name);
        if (o.letter != 0) names.push_back(std::string("-") + o.letter);
    }
    std::sort(names.begin(), names.end());
    // Both sides are sorted, so the order of the option table does not matter.
    EXPECT_EQ(bashCompletes({"steine", ""}), names);

    for (const OptionRow& o : commandLineOptions()) {
        const std::string name = std::string("--") + o.name;
        if (o.value == nullptr) {
            EXPECT_TRUE(parses({name})) << name;
            continue;
        }
        // Only options with a fixed list of words have values that can be asked for and parsed one
        // by one.
        if (o.kind != ValueKind::Words) continue;
        const Words values = bashCompletes({"steine", name, ""});
        // Without this an empty offer would pass, as the loop below would check nothing.
        EXPECT_FALSE(values.empty()) << name;
        for (const std::string& value : values) {
            EXPECT_TRUE(parses({name, value})) << name << " " << value;
        }
    }
}

TEST(ZshCompletion, IsValidZsh) {
    if (!haveShell("zsh")) GTEST_SKIP() << "no zsh";
    int status = 0;
    // With -n zsh parses the script without running it; its complaints are redirected into the
    // text shown on failure.
    const std::string errors = output("zsh -n '" + ZshScript + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << errors;
}

}  // namespace
