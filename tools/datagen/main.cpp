// steine-datagen OUTDIR [--contact-sheet FILE.png] [--png-dir DIR]
//
// Draws the game's data into OUTDIR. With --contact-sheet it also reads the
// pictures back through the game's loaders and writes them all onto one PNG;
// with --png-dir it writes each of them at twice its size into DIR.
#include <cstdio>
#include <cstring>
#include <string>

#include "datagen/datagen.h"

int main(int argc, char** argv) {
    std::string outdir;
    std::string sheet;
    std::string pngDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else if (std::strcmp(argv[i], "--png-dir") == 0 && i + 1 < argc) {
            pngDir = argv[++i];
        } else if (argv[i][0] != '-' && outdir.empty()) {
            outdir = argv[i];
        } else {
            outdir.clear();
            break;
        }
    }
    if (outdir.empty()) {
        std::fprintf(stderr,
                     "usage: steine-datagen OUTDIR [--contact-sheet FILE.png] [--png-dir DIR]\n");
        return 2;
    }
    if (!generateAllData(outdir)) {
        std::fprintf(stderr, "steine-datagen: could not write every file into %s\n",
                     outdir.c_str());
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
