// Stones, the board and its neighbour rule, the pouch.
//
// A stone is a StoneId 1..36 with a colour and a pattern, each 1..6; 0 is
// no stone and marks an empty cell. The board is 12 columns by 8 rows,
// stored column by column (cell (col, row) is byte col * 8 + row).
#pragma once

#include <array>
#include <cstdint>

using StoneId = uint8_t;

constexpr int StoneKinds = 36;  // ids 1..36
constexpr int BoardColumns = 12;
constexpr int BoardRows = 8;
constexpr int BoardCellCount = BoardColumns * BoardRows;
constexpr int CellSize = 25;   // pixels of a cell's square on screen
constexpr int PouchSize = 72;  // every stone twice
constexpr int OpeningStoneCount = 6;

// Attribute tables indexed by StoneId 0..36; entry 0 is 0, which never equals
// the attribute of a real stone, so empty cells never match anything.
extern const uint8_t ColourTable[StoneKinds + 1];
extern const uint8_t PatternTable[StoneKinds + 1];

// Colour (id - 1) mod 6 + 1 and pattern (id - 1) div 6 + 1; 0 for 0 and for
// any id above 36.
inline uint8_t colourOf(StoneId id) {
    return id <= StoneKinds ? ColourTable[id] : 0;
}
inline uint8_t patternOf(StoneId id) {
    return id <= StoneKinds ? PatternTable[id] : 0;
}

// The stone of a colour and a pattern, both 1..6.
inline StoneId stoneOf(int colour, int pattern) {
    return static_cast<StoneId>((pattern - 1) * 6 + colour);
}

using Board = std::array<StoneId, BoardCellCount>;

inline int cellIndex(int column, int row) {
    return column * BoardRows + row;
}

inline bool isOnBoard(int column, int row) {
    return column >= 0 && column < BoardColumns && row >= 0 && row < BoardRows;
}

// The four neighbours of a cell, always in this order.
enum NeighbourSide { LeftSide = 0, UpSide = 1, RightSide = 2, DownSide = 3 };

// The StoneIds of the left, up, right and down neighbours of (column, row);
// a position off the board reads as empty (0).
std::array<StoneId, 4> neighbours(const Board& board, int column, int row);

// The 72 stones of a level in dealing order; entries 0..5 are the opening
// stones.
using StonePouch = std::array<StoneId, PouchSize>;
