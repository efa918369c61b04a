// The keyboard: a test for a waiting key and a read of the next key code.
//
// Ordinary keys give their character code (code page 437), Backspace 8,
// Enter 13, Escape 27; extended keys give 0 and then their scan code
// (Delete 83). Keys reach the game only while it reads the keyboard
// (events.h).
#pragma once

// True when a key code is waiting; does not take it. With none waiting and
// nothing new, waits for the next event at most until the next frame.
bool keyWaiting();

// Takes the next key code, waiting for one if none is there.
int readKey();
