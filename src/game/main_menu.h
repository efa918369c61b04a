// The main menu between levels.
#pragma once

enum class MenuChoice {
    StartPlay,
    QuitProgram,
};

MenuChoice runMainMenu();
