// The menu that the right mouse button opens during play.
#pragma once

enum class InGameMenuResult {
    ContinuePlay,  // back to the turn frame (also after a change of turn)
    RestartPlay,   // the level was restarted: play is entered again
    LeavePlay,     // back to the main menu, after confirmation
};

InGameMenuResult runInGameMenu();
