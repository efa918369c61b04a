// steine-datagen OUTDIR [--contact-sheet FILE.png] [--png-dir DIR]
//                [--solutions FILE] [--difficulty-plot FILE.png]
//
// Draws the game's data into OUTDIR. With --contact-sheet it also reads the
// pictures back through the game's loaders and writes them all onto one PNG;
// with --png-dir it writes each of them at twice its size into DIR. With
// --solutions it writes one clearing of every level, with --difficulty-plot
// the curves of the level set for the three measuring players and where
// random play ends.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "datagen/datagen.h"
#include "datagen/difficulty_plot.h"
#include "datagen/levels.h"

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::string outdir;
    std::string sheet;
    std::string pngDir;
    std::string solutions;
    std::string plot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else if (std::strcmp(argv[i], "--png-dir") == 0 && i + 1 < argc) {
            pngDir = argv[++i];
        } else if (std::strcmp(argv[i], "--solutions") == 0 && i + 1 < argc) {
            solutions = argv[++i];
        } else if (std::strcmp(argv[i], "--difficulty-plot") == 0 && i + 1 < argc) {
            plot = argv[++i];
        } else if (argv[i][0] != '-' && outdir.empty()) {
            outdir = argv[i];
        } else {
            outdir.clear();
            break;
        }
    }
    if (outdir.empty()) {
        std::fprintf(stderr,
                     "usage: steine-datagen OUTDIR [--contact-sheet FILE.png] [--png-dir DIR]\n"
                     "                      [--solutions FILE] [--difficulty-plot FILE.png]\n");
        return 2;
    }
    LevelSet levels;
    if (!generateAllData(outdir, &levels)) {
        std::fprintf(stderr, "steine-datagen: could not write every file into %s\n",
                     outdir.c_str());
        return 1;
    }
    if (!solutions.empty() && !writeText(solutions, solutionLines(levels))) {
        std::fprintf(stderr, "steine-datagen: could not write the solutions %s\n",
                     solutions.c_str());
        return 1;
    }
    if (!plot.empty() && !writeDifficultyPlot(levels, plot)) {
        std::fprintf(stderr, "steine-datagen: could not write the plot %s\n", plot.c_str());
        return 1;
    }
    if (!sheet.empty() && !writeContactSheet(outdir, sheet)) {
        std::fprintf(stderr, "steine-datagen: could not write the contact sheet %s\n",
                     sheet.c_str());
        return 1;
    }
    if (!pngDir.empty() && !writePicturePngs(outdir, pngDir)) {
        std::fprintf(stderr, "steine-datagen: could not write the pictures into %s\n",
                     pngDir.c_str());
        return 1;
    }
    return 0;
}
