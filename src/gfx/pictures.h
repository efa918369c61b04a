// Picture files: raw full-screen pictures, packed full-screen PCX pictures
// with a palette, and packed PCC cut-outs (see gfx/packing.h for the formats).
//
// Packed pictures are read whole into a scratch page first and unpacked from
// there. A file that cannot be read, or a packed file shorter than its header
// (and, for PCX, its palette), is skipped: pages, palette and cut-out values
// keep what they held.
// Nothing is ever written past the 64000 bytes of a surface; a file larger
// than its target is cut short.
#pragma once

#include <cstdint>

#include "gfx/pages.h"

// Size of the last cut-out loaded by loadPccPicture.
extern int16_t PccWidth;
extern int16_t PccHeight;
extern uint16_t PccPixelCount;  // PccWidth x PccHeight, modulo 65536

// Reads the file into off-screen page 1..5 from its first byte (at most
// 64000 bytes). For any other PageId nothing is read.
void loadRawPicture(PageId page, const char* name);

// Reads the packed data into the scratch page (1..5), unpacks 64000 pixels
// from it onto `destination` (any surface); with `withPalette` exactly 1
// also fills LoadedPalette from the file's palette. The display palette is
// not changed.
void loadPcxPicture(PageId scratch, PageId destination, const char* name, uint8_t withPalette);

// Sets PccWidth, PccHeight and PccPixelCount from the file's header and reads
// everything after the header into page 1..5 (at most 64000 bytes).
void loadPccPicture(PageId page, const char* name);

// Unpacks packed data from the start of off-screen page `source` (1..5) into
// a rectangle `width` pixels wide with its top-left corner at (x, y) on
// `destination`, until `pixelCount` pixels are produced. Runs may span rows.
void decodePccToRect(PageId source, PageId destination, uint16_t pixelCount, int16_t width,
                     int16_t x, int16_t y);

// Cut-out values back to zero, as at program start.
void resetPccValues();
