/*
 * Gives tests the generated game data and the known clearing of each level. The first call of any
 * accessor decides, once for the process, between the folder named in the environment and data
 * generated on the spot; later calls read that same result. Either way the solution text is
 * filled, and clearingOf parses it anew on each call.
 */
#include "support/generated_levels.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "datagen/datagen.h"
#include "datagen/levels.h"
#include "support/temp_dir.h"

namespace {

struct Generated {
    std::string dir;
    std::string solutions;
    LevelSet levels;  // empty when the test run generated the data
};

const Generated& generated() {
    static const Generated data = [] {
        Generated made;
        const char* shared = std::getenv("STEINE_GENERATED_DATA");
        if (shared != nullptr && shared[0] != '\0') {
            made.dir = std::string(shared) + "/data";
            const std::vector<unsigned char> text =
                readBytes(std::string(shared) + "/solutions.txt");
            made.solutions.assign(text.begin(), text.end());
            if (made.solutions.empty()) std::abort();
            return made;
        }
        // Static, so that the folder object outlives this lambda: made.dir keeps only its path.
        static TempDir own;
        LevelSet levels;
        if (!generateAllData(own.path, &levels)) std::abort();
        made.dir = own.path;
        made.solutions = solutionLines(levels);
        made.levels = std::move(levels);
        return made;
    }();
    return data;
}

}  // namespace

const std::string& generatedDir() {
    return generated().dir;
}

const std::string& generatedSolutionLines() {
    return generated().solutions;
}

const LevelSet* levelSetGeneratedHere() {
    const Generated& data = generated();
    return data.levels.levels.empty() ? nullptr : &data.levels;
}

std::vector<Cell> clearingOf(int level) {
    std::istringstream lines(generatedSolutionLines());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int number = 0;
        // For level 7 the line "7 1,0 0,1" gives the cells {1, 0} and {0, 1}. A line that does not
        // begin with a number is passed over.
        if (!(words >> number) || number != level) continue;
        std::vector<Cell> cells;
        Cell cell{};
        char comma = 0;
        while (words >> cell.column >> comma >> cell.row) cells.push_back(cell);
        return cells;
    }
    return {};
}
