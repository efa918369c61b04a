#include "input/keyboard.h"

#include "platform/platform.h"

bool keyWaiting() {
    return platformKeyWaiting();
}

int readKey() {
    return platformReadKey();
}
