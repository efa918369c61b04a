// The options screen's flow: each click changes one option, which holds and
// is kept at once; the screen shows the options anew until the player goes
// back.
#pragma once

#include "platform/platform.h"
#include "screens/options_screen.h"

// The options after the click: the row's next value, the volume a step
// down or up. Every other choice leaves them as they are.
PlayerOptions changedOptions(const PlayerOptions& options, const OptionsClick& click);

// Runs the options screen until the player goes back. What carries words
// and is kept over the screen (the stone sheet's panels) follows a change
// of language; the caller draws its own screen anew.
void runOptionsMenu();
