// Display pages: five off-screen surfaces and the visible screen, with whole
// page copies, rectangle copies and the vertical retrace wait.
//
// Every surface is 320 x 200 bytes, one palette index per pixel, pixel (x, y)
// at offset y * 320 + x. A PageId of 1..5 names an off-screen page; every
// other value names the visible screen.
#pragma once

#include <cstdint>

using PageId = uint8_t;

constexpr int PageCount = 5;

// What each page is used for, throughout the game.
constexpr PageId ScreenPage = 0;   // the visible screen (any value outside 1..5)
constexpr PageId BoardPage = 1;    // the board picture with its laid stones; the intro kit before
constexpr PageId SheetPage = 2;    // the stone sheet of the chosen stone set
constexpr PageId PicturePage = 3;  // the main menu, the two-player screens, the file screens
constexpr PageId BoxPage = 4;      // boxes, dialogs and the screen kept under them; pictures
                                   // waiting for their transition
constexpr PageId ComposePage =
    5;  // frames composed before they are shown; the packed loaders' scratch
constexpr int SurfaceWidth = 320;
constexpr int SurfaceHeight = 200;
constexpr int SurfaceBytes = SurfaceWidth * SurfaceHeight;

// The surface a PageId names: page 1..5, or the visible screen for any other
// value.
uint8_t* surfaceOf(PageId page);

// The off-screen page 1..5, or nullptr for any other value. The picture
// loaders and the dissolves read their source pages through this.
uint8_t* offscreenPageOf(PageId page);

// Copies all 64000 bytes of `source` onto `destination`.
void copyPage(PageId source, PageId destination);

// Copies the visible screen into off-screen page 1..5; other values do nothing.
void saveScreenToPage(PageId page);

// Copies the surface onto the visible screen.
void showPage(PageId page);

// Copies a width x height rectangle from (sourceX, sourceY) on `source` to
// (destinationX, destinationY) on `destination`. Offsets are linear: a
// rectangle running past the right edge continues at the left of the next
// row. Pixels that would fall outside the 64000 bytes of a surface are
// skipped; a width or height below 1 copies nothing.
void blitRect(PageId source, int16_t sourceX, int16_t sourceY, int16_t width, int16_t height,
              PageId destination, int16_t destinationX, int16_t destinationY);

// As blitRect, except that source pixels of colour 0 are not written.
void blitRectTransparent(PageId source, int16_t sourceX, int16_t sourceY, int16_t width,
                         int16_t height, PageId destination, int16_t destinationX,
                         int16_t destinationY);

// Sets every byte of the surface to `colour`.
void fillPage(uint8_t colour, PageId page);

// Returns at the start of the display's next vertical retrace.
void waitVerticalRetrace();

// Switches the display mode (0x13 graphics, 3 text).
void setVideoMode(int mode);

// Clears all five off-screen pages to colour 0, as at program start.
void resetPages();
