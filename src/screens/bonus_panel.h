// The bonus panel: what a placement that raised the multiplier earned.
#pragma once

#include "rules/placement.h"

// Shows the panel over the play frame for two and a half seconds.
void showBonusPanel(const PlacementResult& result);
