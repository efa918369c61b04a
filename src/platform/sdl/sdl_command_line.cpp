#include "platform/sdl/sdl_command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_language.h"

namespace {

enum LongOnly {
    ScaleOption = 256,
    ScalingOption,
    DataDirOption,
    LanguageOption,
    TargetFrameOption
};

constexpr option Options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"fullscreen", no_argument, nullptr, 'f'},
    {"window", no_argument, nullptr, 'w'},
    {"scale", required_argument, nullptr, ScaleOption},
    {"scaling", required_argument, nullptr, ScalingOption},
    {"data-dir", required_argument, nullptr, DataDirOption},
    {"language", required_argument, nullptr, LanguageOption},
    {"target-frame", required_argument, nullptr, TargetFrameOption},
    {nullptr, 0, nullptr, 0},
};

constexpr const char* ShortOptions = ":hVfw";

constexpr const char* Help =
    "Usage: steine [OPTION]...\n"
    "A tile-laying puzzle game for one or two players.\n"
    "\n"
    "  -h, --help             show this help and exit\n"
    "  -V, --version          show the version and exit\n"
    "  -f, --fullscreen       start full-screen\n"
    "  -w, --window           start in a window\n"
    "      --scale N          a window of N x 320 by N x 240 pixels (1 to 16)\n"
    "      --scaling MODE     how the picture fills the window: sharp (whole\n"
    "                         pixels, blended only at their edges), nearest,\n"
    "                         or integer (whole factors only, with bars)\n"
    "      --data-dir DIR     look for the game data in DIR first\n"
    "      --language LANG    play in German (de, the default) or English (en)\n"
    "      --target-frame yes|no\n"
    "                         frame the cell the stone in hand would be laid\n"
    "                         in (yes, the default) or not\n"
    "\n"
    "The window's mode, size and scaling, the language and the target frame\n"
    "are remembered in $XDG_CONFIG_HOME/steine/steine.cfg\n"
    "(~/.config/steine/steine.cfg); an option given here holds for this run\n"
    "and is remembered.\n"
    "Alt+Enter or F11 switch full-screen, F12 saves a screenshot.\n";

// The long option with this code, for messages.
std::string longOptionName(int code) {
    for (const option& o : Options) {
        if (o.name != nullptr && o.val == code) return std::string("--") + o.name;
    }
    return "?";
}

bool parseScale(const char* text, int* scale) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < 1 || value > LargestScale) {
        return false;
    }
    *scale = static_cast<int>(value);
    return true;
}

}  // namespace

bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error) {
    opterr = 0;  // the messages are ours
    optind = 0;  // start over (GNU getopt), so that a test may parse again
    for (;;) {
        const int previous = optind;
        const int code = getopt_long(argc, argv, ShortOptions, Options, nullptr);
        if (code == -1) break;
        switch (code) {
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
            case ScaleOption:
                if (!parseScale(optarg, &line.scale)) {
                    error = "--scale wants a whole number from 1 to " +
                            std::to_string(LargestScale) + ", not '" + optarg + "'";
                    return false;
                }
                break;
            case ScalingOption: {
                Scaling scaling = Scaling::Sharp;
                if (!scalingNamed(optarg, &scaling)) {
                    error = std::string("--scaling wants sharp, nearest or integer, not '") +
                            optarg + "'";
                    return false;
                }
                line.scaling = scaling;
                break;
            }
            case DataDirOption:
                if (optarg[0] == '\0') {
                    error = "--data-dir wants a directory";
                    return false;
                }
                line.dataDir = optarg;
                break;
            case LanguageOption: {
                Language language = Language::German;
                if (!languageNamed(optarg, &language)) {
                    error = std::string("--language wants de or en, not '") + optarg + "'";
                    return false;
                }
                line.language = language;
                break;
            }
            case TargetFrameOption:
                if (std::strcmp(optarg, "yes") != 0 && std::strcmp(optarg, "no") != 0) {
                    error = std::string("--target-frame wants yes or no, not '") + optarg + "'";
                    return false;
                }
                line.targetFrame = std::strcmp(optarg, "yes") == 0;
                break;
            case ':':
                error = longOptionName(optopt) + " wants a value";
                return false;
            default: {
                // An unknown option: a long one is the whole argument just read.
                const char* argument = argv[optind > previous ? optind - 1 : previous];
                error = optopt != 0
                            ? std::string("unknown option '-") + static_cast<char>(optopt) + "'"
                            : std::string("unknown option '") + argument + "'";
                return false;
            }
        }
    }
    if (optind < argc) {
        error = std::string("unexpected argument '") + argv[optind] + "'";
        return false;
    }
    return true;
}

const char* commandLineHelp() {
    return Help;
}
