/*
 * Both calls first announce that the keyboard is being read, and look at input already waiting
 * before they sleep for more.
 */
#include "input/keyboard.h"

#include "input/events.h"
#include "input/frame_pacer.h"
#include "platform/platform.h"

bool keyWaiting() {
    startReading(Device::Keys);
    if (!takeWaitingEvents() && !keyQueued()) takeNextEvent(nextFrameStartMs(platformNowMs()));
    return keyQueued();
}

int readKey() {
    startReading(Device::Keys);
    while (!keyQueued()) {
        if (!takeWaitingEvents()) takeNextEvent(NoDeadline);
    }
    return takeKey();
}
