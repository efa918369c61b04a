/*
 * Writes pictures to PNG files through libpng, on two paths that share how the file is opened and
 * how it is finished. Indexed pictures go row by row through the classic interface, whose errors
 * come back by longjmp; RGB pictures are packed into one buffer and handed to the simplified
 * interface, which returns its errors. Both end in closeOrRemove, which decides whether the file
 * stays.
 */
#include "platform/png/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

// A picture that could not be written whole (a full disk, a file-size
// limit) is removed, never left behind empty or cut short.
static bool closeOrRemove(FILE* file, const std::string& path, bool written) {
    // fclose writes out what is still buffered and can fail there, so its result counts as much as
    // `written`. The file is closed before the unlink, on failure too.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    ::unlink(path.c_str());
    return false;
}

static FILE* openForWriting(const std::string& path, bool newFileOnly) {
    if (!newFileOnly) return std::fopen(path.c_str(), "wb");
    // O_CREAT with O_EXCL makes the check for an existing name and the creation one step, so
    // nothing can slip in between.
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
        return closeOrRemove(file, path, false);
    }
    // Errors in the libpng calls below jump back here with a non-zero result, so this must come
    // before them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return closeOrRemove(file, path, false);
    }
    // Indexed, as the display is: every colour exact, one byte a pixel.
    // Entry 255 shows black, as on the display.
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        auto widen = [&](int c) {
            // The low six bits scale to the full range: 0 gives 0, 32 gives 129, 63 gives 255.
            // Entry 255 is never read from the palette.
            const int v = i == 255 ? 0 : palette6bit[i * 3 + c] & 63;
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
    return closeOrRemove(file, path, std::fflush(file) == 0);
}

bool writePngRgb(const std::string& path, const uint32_t* pixels, int width, int height,
                 bool newFileOnly) {
    // Allocated before the file is opened, so running out of memory leaves no file behind.
    std::vector<png_byte> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        // The casts keep the low byte: 0x00FF8040 becomes 255, 128, 64.
        rgb[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    FILE* file = openForWriting(path, newFileOnly);
    if (file == nullptr) return false;
    const bool written =
        png_image_write_to_stdio(&image, file, 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    return closeOrRemove(file, path, written && std::fflush(file) == 0);
}
