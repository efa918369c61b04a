// Presenting statistics for measurements: when STEINE_FRAME_STATS names a
// file, it holds the number of frames presented so far, kept up to date at
// every present, and the wall-clock times of the first present and of the
// first present of a picture (a screen not all colour 0), so that a script
// can watch the frame rate and the start-up time of a running game.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/sdl/sdl_backend.h"

namespace {

bool Looked = false;
int StatsFile = -1;
uint64_t FirstPresentUs = 0;
uint64_t FirstPictureUs = 0;

uint64_t wallClockUs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000 + static_cast<uint64_t>(now.tv_nsec) / 1000;
}

void openStatsFile() {
    Looked = true;
    const char* path = std::getenv("STEINE_FRAME_STATS");
    if (path == nullptr || path[0] == '\0') return;
    StatsFile = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Fixed-width fields, so that each rewrite covers the previous one whole.
void writeStats(uint64_t presents) {
    if (StatsFile < 0) return;
    char text[160];
    int length = std::snprintf(text, sizeof text,
                               "presents %020llu\nfirst_present_unix_us %020llu\n"
                               "first_picture_unix_us %020llu\n",
                               static_cast<unsigned long long>(presents),
                               static_cast<unsigned long long>(FirstPresentUs),
                               static_cast<unsigned long long>(FirstPictureUs));
    if (length > 0) (void)!::pwrite(StatsFile, text, static_cast<size_t>(length), 0);
}

}  // namespace

void sdlCountPresent(uint64_t presents, bool picture) {
    if (!Looked) openStatsFile();
    if (StatsFile < 0) return;
    if (FirstPresentUs == 0) FirstPresentUs = wallClockUs();
    if (picture && FirstPictureUs == 0) FirstPictureUs = wallClockUs();
    writeStats(presents);
}

bool sdlFirstPictureSeen() {
    return FirstPictureUs != 0 || (Looked && StatsFile < 0);
}

void sdlWriteFrameStats() {
    if (!Looked) openStatsFile();
    writeStats(sdlPresentedFrames());
}
