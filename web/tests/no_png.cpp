// Screenshots for the headless backend where no PNG library is built in
// (the WebAssembly test programs): none is ever written.
#include "platform/png/png_writer.h"

bool writePng(const std::string&, const uint8_t*, int, int, const uint8_t*, bool) {
    return false;
}
