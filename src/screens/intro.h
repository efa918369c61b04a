// The intro: the title band with its two little animations, then four
// pictures, the last of which waits for a click.
#pragma once

// Plays the intro from the intro kit in page 1; returns after the click.
void playIntro();
