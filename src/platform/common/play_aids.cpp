#include "platform/common/play_aids.h"

#include "platform/platform.h"

namespace {

bool& targetFrameStorage() {
    static bool shown = true;
    return shown;
}

}  // namespace

void setTargetFrameShown(bool shown) {
    targetFrameStorage() = shown;
}

bool platformTargetFrameShown() {
    return targetFrameStorage();
}
