#include "platform/common/play_aids.h"

#include "platform/platform.h"

namespace {

bool& targetFrameStorage() {
    static bool shown = true;
    return shown;
}

bool& quickWaitsStorage() {
    static bool quick = false;
    return quick;
}

bool& introSkippableStorage() {
    static bool skippable = true;
    return skippable;
}

}  // namespace

void setTargetFrameShown(bool shown) {
    targetFrameStorage() = shown;
}

bool platformTargetFrameShown() {
    return targetFrameStorage();
}

void setQuickWaits(bool quick) {
    quickWaitsStorage() = quick;
}

bool platformQuickWaits() {
    return quickWaitsStorage();
}

void setIntroSkippable(bool skippable) {
    introSkippableStorage() = skippable;
}

bool platformIntroSkippable() {
    return introSkippableStorage();
}
