// Enlarges a picture by a whole factor, each pixel repeated into a square,
// the way the game's own pixels look at that scale; a picture with a colour
// map keeps it.
//
//   steine-enlarge FACTOR input.png output.png
//
// scripts/screenshot makes the software centres' large screenshot with it:
// the game's 320 x 200 pixels at 4 x, 1280 x 800.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int factor = argc == 4 ? std::atoi(argv[1]) : 0;
    if (factor < 1 || factor > 16) {
        std::fprintf(stderr, "usage: %s FACTOR input.png output.png  (FACTOR 1..16)\n", argv[0]);
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, argv[2]) == 0) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], image.message);
        return 1;
    }
    const bool mapped = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = mapped ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    const size_t bytesPerPixel = mapped ? 1 : 4;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    std::vector<png_byte> colours(mapped ? PNG_IMAGE_COLORMAP_SIZE(image) : 0);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0,
                              mapped ? colours.data() : nullptr) == 0) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], image.message);
        return 1;
    }
    const size_t width = image.width;
    const size_t height = image.height;
    std::vector<png_byte> large(width * factor * height * factor * bytesPerPixel);
    for (size_t y = 0; y < height * factor; ++y) {
        for (size_t x = 0; x < width * factor; ++x) {
            const size_t from = ((y / factor) * width + x / factor) * bytesPerPixel;
            const size_t to = (y * width * factor + x) * bytesPerPixel;
            for (size_t b = 0; b < bytesPerPixel; ++b) large[to + b] = pixels[from + b];
        }
    }
    image.width = static_cast<png_uint_32>(width * factor);
    image.height = static_cast<png_uint_32>(height * factor);
    if (png_image_write_to_file(&image, argv[3], 0, large.data(), 0,
                                mapped ? colours.data() : nullptr) == 0) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[3], image.message);
        return 1;
    }
    return 0;
}
