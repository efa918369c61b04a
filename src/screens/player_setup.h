// Asks for the players' names once per run and fixes the number of players.
#pragma once

void setUpPlayers();
