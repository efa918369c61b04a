// The yes/no confirmation dialogs.
#pragma once

// What the dialog asks.
enum class Question {
    LeaveGame,     // end the game and go back to the main menu
    RestartLevel,  // end the game and start the level again
    QuitProgram,
    ClearTable,  // clear the level's high-score table
    LoadGame,    // load the file named by the dialog
    SaveGame,    // save into the file named by the dialog
};
constexpr int QuestionCount = 6;

// Asks the question and waits for an answer: true for yes. The load and
// save questions show `fileName` below them.
bool confirm(Question question, const char* fileName = nullptr);
