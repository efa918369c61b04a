// The program itself: start-up with the intro, the top-level cycle of main
// menu, play and level end, and the single orderly way out.
#pragma once

// Runs the program: start-up, intro, the players' names, then the top-level
// cycle until endProgram. Every run starts from the program's start values,
// so it can be run more than once in one process.
void runProgram();

// The cycle of main menu, play and level end; ends only through endProgram.
[[noreturn]] void runTopLevelCycle();

// The orderly end: the level is written to the progress file and the
// settings kept, the display goes back to text mode and the closing line is
// printed. What could not be written is told in a box and on stderr.
[[noreturn]] void endProgram();

// The same as the handler for closing the window and Ctrl+C: what could not
// be written is told on stderr only.
[[noreturn]] void endProgramAsTheWindowCloses();
