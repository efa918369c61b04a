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

bool& colourMarksStorage() {
    static bool shown = false;
    return shown;
}

bool& soundOnStorage() {
    static bool on = true;
    return on;
}

int& soundVolumeStorage() {
    static int volume = 60;
    return volume;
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

void setColourMarks(bool shown) {
    colourMarksStorage() = shown;
}

bool platformColourMarks() {
    return colourMarksStorage();
}

void setSoundOn(bool on) {
    soundOnStorage() = on;
}

bool platformSoundOn() {
    return soundOnStorage();
}

void setSoundVolume(int volume) {
    soundVolumeStorage() = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
}

int platformSoundVolume() {
    return soundVolumeStorage();
}
