// What every fuzz target shares: a private user directory for the input
// file, and a headless machine and game memory back at their start values
// before each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

// Writes the input as the file `name` of the fuzz user directory, where the
// loaders find it through the platform's file services.
void writeInputFile(const char* name, const uint8_t* data, size_t size);

// Removes a file of the fuzz user directory, if it is there.
void removeUserFile(const char* name);

// Puts the headless machine back to its start with `script` as what the
// person does; the user directory stays. Short idle and hold times keep the
// number of frames per input small.
void restartMachine(std::vector<ScriptAction> script = {});

// Game state, level record, pages, palettes, font and cut-out values back to
// the program's start values, and a fresh machine.
void resetProgram();

// The start of a loader target's input: the program memory reset once per
// process, a fresh machine (virtual time from zero), and the input written
// as the file `name`.
void beginLoaderInput(const char* name, const uint8_t* data, size_t size);

// Runs `step` and swallows the end of the headless script (the run simply
// stops there, as when a person walks away).
template <typename Step>
void untilScriptEnds(Step step) {
    try {
        step();
    } catch (const HeadlessStop&) {
    } catch (const ProgramExit&) {
    }
}
