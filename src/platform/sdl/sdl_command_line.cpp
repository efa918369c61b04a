/*
 * Turns argv into a CommandLine and prints the help, both driven by the Options table.
 * parseCommandLine builds getopt_long's tables from the rows, maps each returned code back to its
 * row, and passes it to takeFlag or, when the row has a value, to takeValue. The first error stops
 * the parsing, with its reason in `error`; what earlier options set stays in `line`.
 * commandLineHelp lays the same rows out in two columns. The small word functions near the top
 * list the values a shell can offer for a row.
 */
#include "platform/sdl/sdl_command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>

#include "platform/sdl/sdl_language.h"
#include "platform/sdl/sdl_screenshots.h"
#include "platform/settings/option_values.h"

namespace {

std::vector<std::string> scaleWords() {
    std::vector<std::string> words;
    for (int n = 1; n <= LargestScale; ++n) words.push_back(std::to_string(n));
    return words;
}

// The words come from scalingName, so that the spelling offered is the one kept with the scaling
// modes; a new mode must be added to this list by hand.
std::vector<std::string> scalingWords() {
    std::vector<std::string> words;
    for (Scaling scaling : {Scaling::Sharp, Scaling::Nearest, Scaling::Integer}) {
        words.emplace_back(scalingName(scaling));
    }
    return words;
}

std::vector<std::string> languageWords() {
    std::vector<std::string> words;
    for (const LanguageFacts& known : Languages) words.emplace_back(known.code);
    return words;
}

std::vector<std::string> yesNoWords() {
    return {"yes", "no"};
}

std::vector<std::string> transitionsWords() {
    return {transitionsName(false), transitionsName(true)};
}

// Offers steps of ten only, to keep the list short; this does not limit what --volume accepts,
// which volumeNamed decides.
std::vector<std::string> volumeWords() {
    std::vector<std::string> words;
    for (int volume = 0; volume <= LargestSoundVolume; volume += 10) {
        words.push_back(std::to_string(volume));
    }
    return words;
}

// The word for the window's own size goes in front of the plain numbers 1 to LargestScale.
std::vector<std::string> screenshotScaleWords() {
    std::vector<std::string> words = scaleWords();
    words.insert(words.begin(), screenshotScaleName(ScreenshotAtWindowScale));
    return words;
}

// The rows' order is the help's; the codes of the long-only options follow
// from it (LongOnlyCode + row).
const OptionRow Options[] = {
    {"help", 'h', nullptr, ValueKind::Words, "show this help and exit", nullptr},
    {"version", 'V', nullptr, ValueKind::Words, "show the version and exit", nullptr},
    {"fullscreen", 'f', nullptr, ValueKind::Words, "start full-screen", nullptr},
    {"window", 'w', nullptr, ValueKind::Words, "start in a window", nullptr},
    {"scale", 0, "N", ValueKind::Words, "a window of N x 320 by N x 240 pixels (1 to 16)",
     scaleWords},
    {"scaling", 0, "MODE", ValueKind::Words,
     "how the picture fills the window: sharp (whole\n"
     "pixels, blended only at their edges), nearest,\n"
     "or integer (whole factors only, with bars)",
     scalingWords},
    {"data-dir", 0, "DIR", ValueKind::Directory,
     "read the game data from DIR (and from nowhere else)", nullptr},
    {"language", 0, "LANG", ValueKind::Words,
     "play in German (de) or English (en); without\n"
     "a choice the system's language decides",
     languageWords},
    {"screenshot-scale", 0, "N", ValueKind::Words,
     "F12 saves the 320 x 200 screen as it is (1, the\n"
     "default), N x 320 by N x 240 pixels as a window\n"
     "shows it (2 to 16), or at the window's size\n"
     "(window)",
     screenshotScaleWords},
    {"target-frame", 0, "yes|no", ValueKind::Words,
     "frame the cell the stone in hand would be laid\n"
     "in (yes, the default) or not",
     yesNoWords},
    {"quick", 0, "yes|no", ValueKind::Words,
     "a click ends the bonus panel and a rule page's\n"
     "drawing at once (yes), or they keep the game's\n"
     "own pace (no, the default)",
     yesNoWords},
    {"transitions", 0, "MODE", ValueKind::Words,
     "change screens with the game's dissolves and\n"
     "wipes (dissolve, the default) or at once (cut)",
     transitionsWords},
    {"intro-skip", 0, "yes|no", ValueKind::Words,
     "a click or Return skips an intro picture (yes,\n"
     "the default), or the intro keeps its own pace\n"
     "(no)",
     yesNoWords},
    {"sound", 0, "yes|no", ValueKind::Words,
     "play the sound effects (yes, the default) or\n"
     "not; the key M switches them during the game",
     yesNoWords},
    {"volume", 0, "N", ValueKind::Words, "how loud the sounds play, 0 to 100 (60)", volumeWords},
    {"colour-marks", 0, "yes|no", ValueKind::Words,
     "mark each stone's colour with a small shape in\n"
     "its corner (yes), or not (no, the default)",
     yesNoWords},
    {"take-back", 0, "yes|no", ValueKind::Words,
     "in a game for one, Backspace, Ctrl+Z, the pad's Y\n"
     "and the in-game menu take the last stone back\n"
     "(yes; such a game enters no table), or not (no,\n"
     "the default)",
     yesNoWords},
    {"solver-help", 0, "yes|no", ValueKind::Words,
     "the hint marks (and H) also show which cells\n"
     "still leave a clearing, a second press one such\n"
     "move (yes; such a game enters no table), or not\n"
     "(no, the default)",
     yesNoWords},
};

constexpr int RowCount = static_cast<int>(std::size(Options));
// Lies above any single-character code, so a long-only option can't be taken for a letter, nor for
// the '?' and ':' that getopt returns for errors.
constexpr int LongOnlyCode = 256;

// The code getopt_long returns for a row: "help" gives 'h', while "scale", in row 4 without a
// letter, gives 260. rowOf undoes this by search, so two rows must not share a letter.
int codeOf(int row) {
    return Options[row].letter != 0 ? Options[row].letter : LongOnlyCode + row;
}

// The row of an option code, or -1.
int rowOf(int code) {
    for (int row = 0; row < RowCount; ++row) {
        if (codeOf(row) == code) return row;
    }
    return -1;
}

// The column, counted from 0, at which the help texts start; names shorter than this are padded up
// to it.
constexpr int HelpColumn = 28;

constexpr const char* HelpHead =
    "Usage: steine [OPTION]...\n"
    "A tile-laying puzzle game for one or two players.\n"
    "\n";

constexpr const char* HelpTail =
    "\n"
    "The window's mode, size and scaling, the screenshots' scale, a chosen\n"
    "language, the stone set and board last chosen and every other option\n"
    "above are remembered in\n"
    "$XDG_CONFIG_HOME/steine/steine.cfg (~/.config/steine/steine.cfg); an\n"
    "option given here holds for this run and is remembered.\n"
    "O or F2 (or the main menu's OPTIONEN or OPTIONS button) opens the options\n"
    "screen, where every option can be changed while the game runs.\n"
    "Alt+Enter or F11 switch full-screen, F12 saves a screenshot into\n"
    "$XDG_PICTURES_DIR/Steine.\n";

// Accepts a decimal number only if it uses up the whole text and lies within both bounds: "12"
// passes, "12x" and "" do not. `*number` is written on success alone, so a refused value leaves
// the caller's field as it was.
bool parseWhole(const char* text, int smallest, int largest, int* number) {
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an older error would otherwise
    // refuse a good number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < smallest || value > largest) {
        return false;
    }
    *number = static_cast<int>(value);
    return true;
}

// The place of an option that takes yes or no; nullptr for another.
std::optional<bool>* yesNoOption(const std::string& option, CommandLine& line) {
    // Pairs each option name with a pointer to its member, so that one branch in takeValue serves
    // them all. A new yes/no row in Options needs an entry here as well.
    const struct {
        const char* name;
        std::optional<bool> CommandLine::*flag;
    } flags[] = {{"target-frame", &CommandLine::targetFrame}, {"quick", &CommandLine::quick},
                 {"intro-skip", &CommandLine::introSkip},     {"sound", &CommandLine::sound},
                 {"colour-marks", &CommandLine::colourMarks}, {"take-back", &CommandLine::takeBack},
                 {"solver-help", &CommandLine::solverHelp}};
    for (const auto& known : flags) {
        if (option == known.name) return &(line.*known.flag);
    }
    return nullptr;
}

// Takes the value of the option in `row`; false, with the reason, when the
// option cannot take it.
bool takeValue(const char* name, const char* value, CommandLine& line, std::string& error) {
    // A std::string, so that the comparisons below compare text and not pointers.
    const std::string option = name;
    auto refuse = [&](const std::string& wanted) {
        error = "--" + option + " wants " + wanted + ", not '" + value + "'";
        return false;
    };
    if (option == "scale") {
        if (!parseWhole(value, 1, LargestScale, &line.scale)) {
            return refuse("a whole number from 1 to " + std::to_string(LargestScale));
        }
    } else if (option == "scaling") {
        // The parsed value goes into a local first and reaches `line` only once the name is known,
        // so a refused option stays unset. The branches below do the same.
        Scaling scaling = Scaling::Sharp;
        if (!scalingNamed(value, &scaling)) return refuse("sharp, nearest or integer");
        line.scaling = scaling;
    } else if (option == "data-dir") {
        // An empty dataDir means that none was given, so an explicit `--data-dir=` must be refused
        // here or it would pass for no option at all.
        if (value[0] == '\0') {
            error = "--data-dir wants a directory";
            return false;
        }
        line.dataDir = value;
    } else if (option == "language") {
        Language language = Language::German;
        if (!languageNamed(value, &language)) return refuse("de or en");
        line.language = language;
    } else if (option == "screenshot-scale") {
        int scale = 1;
        if (!screenshotScaleNamed(value, &scale)) {
            return refuse("a whole number from 1 to " + std::to_string(LargestScale) +
                          " or window");
        }
        line.screenshotScale = scale;
    } else if (option == "transitions") {
        bool cuts = false;
        if (!transitionsNamed(value, &cuts)) return refuse("dissolve or cut");
        line.plainCuts = cuts;
    } else if (option == "volume") {
        int volume = 0;
        if (!volumeNamed(value, &volume)) {
            return refuse("a whole number from 0 to " + std::to_string(LargestSoundVolume));
        }
        line.volume = volume;
    } else if (std::optional<bool>* flag = yesNoOption(option, line)) {
        bool yes = false;
        if (!yesNoNamed(value, &yes)) return refuse("yes or no");
        *flag = yes;
    }
    // Also reached by a name that no branch knows: a row added to Options with a value but without
    // a branch here would be accepted and have no effect.
    return true;
}

// Handles the options without a value by their letter, so such a row needs a letter and a case
// here. -f and -w write the same field, which is why the later one wins.
void takeFlag(char letter, CommandLine& line) {
    switch (letter) {
        case 'h':
            line.help = true;
            break;
        case 'V':
            line.version = true;
            break;
        case 'f':
            line.fullscreen = true;
            break;
        case 'w':
            line.fullscreen = false;
            break;
        default:
            break;
    }
}

}  // namespace

std::span<const OptionRow> commandLineOptions() {
    return Options;
}

bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error) {
    // The extra entry stays all zero, which is how getopt_long finds the end of the table.
    option longOptions[RowCount + 1] = {};
    std::string shortOptions = ":";  // missing values are reported as ':'
    for (int row = 0; row < RowCount; ++row) {
        const OptionRow& o = Options[row];
        // With a null flag pointer getopt_long returns the code itself instead of storing it
        // somewhere.
        longOptions[row] = {o.name, o.value != nullptr ? required_argument : no_argument, nullptr,
                            codeOf(row)};
        if (o.letter != 0) {
            shortOptions += o.letter;
            // A colon after a letter tells getopt that this short option takes a value.
            if (o.value != nullptr) shortOptions += ':';
        }
    }
    opterr = 0;  // the messages are ours
    optind = 0;  // start over (GNU getopt), so that a test may parse again
    for (;;) {
        // Kept from before the call, to find the argument that an unknown option came from.
        const int previous = optind;
        // GNU getopt accepts unambiguous shortenings of long names and moves arguments that are no
        // options to the end of argv. A new row can therefore make a shortening ambiguous that
        // worked before.
        const int code = getopt_long(argc, argv, shortOptions.c_str(), longOptions, nullptr);
        if (code == -1) break;
        const int row = rowOf(code);
        if (row >= 0) {
            if (Options[row].value == nullptr) {
                takeFlag(Options[row].letter, line);
            } else if (!takeValue(Options[row].name, optarg, line, error)) {
                return false;
            }
            continue;
        }
        if (code == ':') {
            // For a missing value optopt holds the option's code, so the message can give the long
            // name even when the short or a shortened form was typed.
            const int missing = rowOf(optopt);
            error =
                std::string("--") + (missing >= 0 ? Options[missing].name : "?") + " wants a value";
            return false;
        }
        // An unknown option: a long one is the whole argument just read.
        const char* argument = argv[optind > previous ? optind - 1 : previous];
        // optopt holds the letter of an unknown short option and is 0 for an unknown long one.
        // With "--bogus" as the first argument, `previous` is 0 and optind ends at 2, so argv[1]
        // is quoted.
        error = optopt != 0 ? std::string("unknown option '-") + static_cast<char>(optopt) + "'"
                            : std::string("unknown option '") + argument + "'";
        return false;
    }
    // The arguments that are no options now stand from optind on; the first of them is reported.
    // Those after a bare "--" are refused too.
    if (optind < argc) {
        error = std::string("unexpected argument '") + argv[optind] + "'";
        return false;
    }
    return true;
}

std::string commandLineHelp() {
    std::string text = HelpHead;
    for (const OptionRow& o : Options) {
        // Six spaces take the place of "  -h, ", so that the long names line up with or without a
        // letter.
        std::string names = o.letter != 0 ? std::string("  -") + o.letter + ", " : "      ";
        names += std::string("--") + o.name;
        if (o.value != nullptr) names += std::string(" ") + o.value;
        // Names that reach the help's column stand on a line of their own.
        if (names.size() + 2 > HelpColumn) names += "\n" + std::string(HelpColumn, ' ');
        // Two spaces at least must separate names from help: "--screenshot-scale N" ends at 26 and
        // just fits, while "--target-frame yes|no" ends at 27 and moves its help to the next line.
        // Taking the larger size keeps resize from cutting off such a longer text.
        names.resize(std::max<size_t>(names.size(), HelpColumn), ' ');
        const std::string help = o.help;
        size_t start = 0;
        // One round for each line of help, the first behind the names and the rest behind blanks.
        // The `<=` gives an empty help text one round, so its names would still be printed; after
        // the last line `start` is size + 1 and the loop ends.
        for (bool first = true; start <= help.size(); first = false) {
            size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            text += first ? names : std::string(HelpColumn, ' ');
            text += help.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    return text + HelpTail;
}
