// The rule explanation screen with its ten example pages.
#pragma once

void showRules();
