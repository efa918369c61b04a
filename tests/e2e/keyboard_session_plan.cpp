// The whole session of the real-window keyboard test, worked out headless
// on the generated data: intro, names, a stone set and a board chosen in the
// main menu, the rules paged and left, the level dialog stepped and closed,
// level 1 played to its clearing with a save and a load on the way, the
// result, and quitting.
//
// The session is written once as moves, each made either with keys or with
// a click. The program plays it both ways headless and compares the user
// files they leave; then it prints the keys with the virtual time each came
// at, for tests/e2e/keyboard_window.sh to press in a real window, whose files
// must be the same again.
//
// Usage: steine_keyboard_session_plan DATA_DIR OUT_DIR [--screenshots]
//   OUT_DIR/keys.txt   one line per key: "MS NAME" (an xdotool key name) or
//                      "MS type TEXT"
//   OUT_DIR/clicks/    the user directory the click session left
//   OUT_DIR/keys/      the one the keyboard session left
// Exit status 1 when the sessions part ways (their files differ).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/program.h"
#include "input/events.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/solver.h"
#include "rules/stones.h"
#include "support/game_data.h"
#include "support/screen_spots.h"

namespace {

// One key: its code for the headless script and its xdotool name.
struct Key {
    std::vector<int> codes;
    const char* name;
};
const Key Return{{13}, "Return"};
const Key Escape{{27}, "Escape"};
const Key Tab{{9}, "Tab"};
const Key Home{{0, 71}, "Home"};
const Key Left{{0, 75}, "Left"};
const Key Right{{0, 77}, "Right"};
const Key Up{{0, 72}, "Up"};
const Key Down{{0, 80}, "Down"};
const Key PageUp{{0, 73}, "Prior"};
const Key PageDown{{0, 81}, "Next"};

// What the player does next: keys, or a click, or text typed either way.
struct Move {
    std::vector<Key> keys;
    Spot click{-1, -1};
    int buttons = 1;
    std::string text;  // typed in both sessions (the names)
};

struct Session {
    std::vector<Move> moves;
    int column = 0;  // the cell the stone in hand is on, as the keys left it
    int row = 0;
    // After a stone is laid the next starts on the nearest cell where it
    // fits: the keys go to the top-left cell first.
    bool lost = false;

    void add(std::vector<Key> keys, Spot click, int buttons = 1) {
        moves.push_back(Move{std::move(keys), click, buttons, ""});
    }
    void type(const std::string& text) { moves.push_back(Move{{}, {-1, -1}, 1, text}); }

    // The zone `tabs` places after the first in the screen's Tab order.
    void choose(int tabs, Spot click) {
        std::vector<Key> keys{Home};
        for (int k = 0; k < tabs; ++k) keys.push_back(Tab);
        keys.push_back(Return);
        add(keys, click);
    }

    // The stone in hand walks to the cell and is laid there.
    void lay(int column_, int row_) {
        std::vector<Key> keys;
        toCorner(keys);
        for (; column < column_; ++column) keys.push_back(Right);
        for (; column > column_; --column) keys.push_back(Left);
        for (; row < row_; ++row) keys.push_back(Down);
        for (; row > row_; --row) keys.push_back(Up);
        keys.push_back(Return);
        add(keys, {column_ * 25, row_ * 25});
        lost = true;
    }
    void toCorner(std::vector<Key>& keys) {
        if (!lost) return;
        keys.push_back(Home);
        keys.push_back(PageUp);
        column = 0;
        row = 0;
        lost = false;
    }
    // After a zone was chosen with the keys, the pointer is in its middle:
    // the stone in hand starts from the cell there.
    void pointerAt(Spot spot) {
        column = (spot.x + 6) / 25;
        row = (spot.y + 8) / 25;
        if (column > 11) column = 11;
        if (row > 7) row = 7;
        lost = false;
    }
};

// The middles of the zones the keys click, as the mouse session clicks them.
constexpr Spot StartMiddle{273, 68};

Session buildSession(const std::vector<Spot>& cells) {
    Session s;
    s.add({Return}, {160, 100});  // the intro
    s.type("ANNA\r");
    s.type("\r");
    // The main menu, in Tab order: START, RULES, LEVEL, QUIT, the four stone
    // sets, the three boards, the summary.
    s.choose(5, StoneSetSpots[1]);
    s.choose(10, BackgroundSpots[2]);
    s.choose(1, MenuRules);
    s.add({Return}, Nowhere);         // the second rule page
    s.add({Escape}, Nowhere, 2);      // leaves the rules
    s.choose(2, MenuLevel);           // the level dialog
    s.add({Right}, LevelUp);          // 2
    s.add({PageUp}, LevelUp, 2);      // 7
    s.add({PageDown}, LevelDown, 2);  // 2
    s.add({Left}, LevelDown);         // 1
    s.add({Home, Return}, LevelOk);   // OK
    s.choose(0, MenuStart);
    s.pointerAt(StartMiddle);
    for (size_t k = 0; k < cells.size(); ++k) {
        s.lay(cells[k].x, cells[k].y);
        if (k == 20) {
            // The in-game menu, its level information, a save and a load.
            // The save holds the cell the stone in hand pointed at: the
            // mouse opens the menu over the cell the keys left it on.
            std::vector<Key> keys;
            s.toCorner(keys);
            keys.push_back(Escape);
            s.add(keys, {s.column * 25, s.row * 25}, 2);
            s.choose(3, MenuLevelInfo);
            s.choose(1, InfoSave);
            s.choose(0, WorkingFileSpot);
            s.choose(0, DialogYes);
            s.choose(2, InfoLoad);
            s.choose(0, WorkingFileSpot);
            s.choose(0, DialogYes);
            // Back from the level information into play; the keys left the
            // pointer on the answer's "yes".
            s.add({Escape}, Nowhere, 2);
            s.pointerAt(DialogYes);
        }
    }
    s.add({Return}, Nowhere);  // the result
    return s;
}

std::vector<Spot> clearingOfLevelOne(const std::string& dataDir) {
    const LevelRecord record = readLevelFile(dataDir + "/STO1.LEV");
    StonePouch deal{};
    for (int k = 0; k < PouchSize; ++k) deal[k] = record.deal[k];
    const SolveResult result = solveDeal(deal, 50000000);
    std::vector<Spot> cells;
    if (result.verdict != SolveVerdict::Cleared) return cells;
    for (int k = OpeningStoneCount; k < PouchSize; ++k) {
        cells.push_back({result.cells[k] / BoardRows, result.cells[k] % BoardRows});
    }
    return cells;
}

struct Played {
    RunEnd end;
    std::vector<std::string> keyLines;
};

// How long the game was busy since the last key: its fixed pauses and the
// frames it showed, which a real window takes as long as the headless one.
// The waits of its readings of the mouse do not count: a key is taken
// there at once.
struct BusyClock {
    uint64_t pausedMs = 0;
    int presentsBefore = 0;

    uint64_t takeMs() {
        const int presents = headlessRetraceWaits() - presentsBefore;
        const uint64_t busy = pausedMs + static_cast<uint64_t>(presents) * 1000 / 70;
        pausedMs = 0;
        presentsBefore = headlessRetraceWaits();
        return busy;
    }
};
BusyClock Busy;

// The plan's line for a key: how long the game was busy before it, and its
// xdotool name (or "type TEXT").
std::string planLine(const std::string& what) {
    return std::to_string(Busy.takeMs()) + " " + what;
}

// Plays the session headless into `userDir`, with keys or with clicks.
Played play(const Session& session, const std::string& dataDir, const std::string& userDir,
            bool withKeys, const std::string& shots) {
    std::filesystem::remove_all(userDir);
    std::filesystem::create_directories(userDir);
    HeadlessConfig config;
    config.dataDir = dataDir;
    config.userDir = userDir;
    // Every key waits for the game to look for input a while first, as a
    // person does: hours of virtual time, a second of real time.
    config.timeLimitMs = 24 * 3600 * 1000;
    Played played;
    std::vector<std::string>* lines = &played.keyLines;
    int shot = 0;
    for (const Move& move : session.moves) {
        if (!move.text.empty()) {
            std::string text = move.text;
            config.script.push_back(callback([lines, text] {
                std::string shown = text;
                if (!shown.empty() && shown.back() == '\r') shown.pop_back();
                lines->push_back(planLine("type " + shown));
                if (text.back() == '\r') lines->push_back(planLine("Return"));
            }));
            config.script.push_back(typeText(text));
        } else if (withKeys) {
            for (const Key& key : move.keys) {
                const char* name = key.name;
                config.script.push_back(
                    callback([lines, name] { lines->push_back(planLine(name)); }));
                config.script.push_back(typeKeys(key.codes));
            }
        } else {
            config.script.push_back(moveTo(move.click.x, move.click.y));
            config.script.push_back(clickAt(move.click.x, move.click.y, move.buttons));
        }
        config.script.push_back(callback([] {}));  // looks at what the move brought up
        if (!shots.empty()) {
            const int index = shot;
            config.script.push_back(callback([index, withKeys] {
                std::fprintf(stderr, "%c%d set %d board %d level %d pouch %d ms %llu\n",
                             withKeys ? 'k' : 'c', index, Game.StoneSet, Game.BoardBackground,
                             Game.CurrentLevel, Game.PouchPosition,
                             (unsigned long long)headlessVirtualMs());
            }));
            const std::string path =
                shots + "/" + (withKeys ? "k" : "c") + std::to_string(shot++) + ".png";
            config.script.push_back(screenshot(path));
        }
    }
    // The main menu again after the result: quitting, confirmed.
    if (withKeys) {
        for (const Key& key : {Home, Tab, Tab, Tab, Return, Home, Return}) {
            const char* name = key.name;
            config.script.push_back(callback([lines, name] { lines->push_back(planLine(name)); }));
            config.script.push_back(typeKeys(key.codes));
        }
    } else {
        config.script.push_back(clickAt(MenuQuit.x, MenuQuit.y));
        config.script.push_back(callback([] {}));
        config.script.push_back(clickAt(DialogYes.x, DialogYes.y));
    }
    Busy = BusyClock{};
    played.end = runHeadless(config, [] {
        headlessOnDelay([](uint32_t milliseconds) {
            if (!readingMouse()) Busy.pausedMs += milliseconds;
        });
        runProgram();
    });
    headlessOnDelay(nullptr);
    return played;
}

std::vector<char> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of one directory byte for byte in the other, and no more.
bool sameFiles(const std::string& a, const std::string& b) {
    bool same = true;
    auto compare = [&same](const std::string& from, const std::string& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::filesystem::path other = std::filesystem::path(to) / entry.path().filename();
            if (!std::filesystem::exists(other) || bytesOf(entry.path()) != bytesOf(other)) {
                std::fprintf(stderr, "differs: %s\n", entry.path().filename().c_str());
                same = false;
            }
        }
    };
    compare(a, b);
    compare(b, a);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR [--screenshots]\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    const std::string out = argv[2];
    std::string shots;
    if (argc > 3 && std::string(argv[3]) == "--screenshots") {
        shots = out + "/shots";
        std::filesystem::create_directories(shots);
    }
    const std::vector<Spot> cells = clearingOfLevelOne(dataDir);
    if (cells.size() != PouchSize - OpeningStoneCount) {
        std::fprintf(stderr, "level 1 in %s has no clearing\n", dataDir.c_str());
        return 2;
    }
    const Session session = buildSession(cells);
    const Played clicks = play(session, dataDir, out + "/clicks", false, shots);
    const Played keys = play(session, dataDir, out + "/keys", true, shots);
    std::ofstream plan(out + "/keys.txt");
    for (const std::string& line : keys.keyLines) plan << line << '\n';
    if (clicks.end != RunEnd::ProgramExited || keys.end != RunEnd::ProgramExited) {
        std::fprintf(stderr, "a session did not end by quitting (%d, %d)\n",
                     static_cast<int>(clicks.end), static_cast<int>(keys.end));
        return 1;
    }
    return sameFiles(out + "/clicks", out + "/keys") ? 0 : 1;
}
