/*
 * Writes a picture of palette indices as an 8-bit indexed PNG through libpng. The file is opened
 * first, then libpng's structures are made, and each failure path after that releases what exists
 * so far and returns false.
 */
#include "platform/common/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>

static FILE* openForWriting(const std::string& path, bool newFileOnly) {
    if (!newFileOnly) return std::fopen(path.c_str(), "wb");
    // O_EXCL makes the open fail if the path already exists, so an existing file is never
    // overwritten in this mode.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    // fdopen takes over the descriptor only when it succeeds.
    if (file == nullptr) ::close(fd);
    return file;
}

bool writePng(const std::string& path, const uint8_t* pixels, int width, int height,
              const uint8_t* palette6bit, bool newFileOnly) {
    // volatile: read again after a longjmp out of libpng
    FILE* volatile const file = openForWriting(path, newFileOnly);
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return false;
    }
    // An error in a later libpng call jumps back to here, so those calls need no checks of their
    // own.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    // Indexed, as the display is: every colour exact, one byte a pixel.
    // Entry 255 shows black, as on the display.
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        auto widen = [&](int c) {
            const int v = i == 255 ? 0 : palette6bit[i * 3 + c] & 63;
            // Scales 0..63 to 0..255, rounding down: 21 becomes 85, 32 becomes 129 and 63 becomes
            // 255.
            return static_cast<png_byte>(v * 255 / 63);
        };
        colours[i] = png_color{widen(0), widen(1), widen(2)};
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a write error may show only here.
    return std::fclose(file) == 0;
}
