// The window's icon: the same picture as the desktop icon, whose PNG bytes
// the build compiles in (window_icon.cmake).
#include <png.h>

#include <vector>

#include "platform/sdl/sdl_backend.h"

extern const unsigned char WindowIconPng[];
extern const size_t WindowIconPngSize;

void sdlSetWindowIcon(SDL_Window* window) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, WindowIconPng, WindowIconPngSize) == 0) return;
    // Has to be set before PNG_IMAGE_SIZE, which sizes the buffer from it: at four bytes a pixel,
    // a 32 x 32 picture takes 4096 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // The surface borrows the pixels, so the vector must outlive it. The pitch matches the packed
    // rows that stride 0 gave above, and RGBA32 names the byte order in memory, whatever the
    // machine's endianness.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    // SDL has made its own copy of the icon by now.
    SDL_FreeSurface(icon);
}
