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

bool& takeBackStorage() {
    static bool offered = false;
    return offered;
}

bool& solverHelpStorage() {
    static bool on = false;
    return on;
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

void setTakeBackOffered(bool offered) {
    takeBackStorage() = offered;
}

bool platformTakeBackOffered() {
    return takeBackStorage();
}

void setSolverHelp(bool on) {
    solverHelpStorage() = on;
}

bool platformSolverHelp() {
    return solverHelpStorage();
}
