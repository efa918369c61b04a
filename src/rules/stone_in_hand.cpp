/*
 * Copies the deal entry at PouchPosition into the shared Game state and then scans for a legal
 * cell; PouchPosition is only read here.
 */
#include "rules/stone_in_hand.h"

#include "rules/game_state.h"
#include "rules/level_record.h"
#include "rules/move_scan.h"
#include "rules/stone_sheet.h"

void holdStoneAtPouchPosition() {
    // Past the last entry the hand holds stone 0, with colour and pattern 0.
    Game.CurrentStone = Game.PouchPosition < PouchSize ? CurrentRecord.deal[Game.PouchPosition] : 0;
    const SheetPosition picture = stonePicturePosition(Game.CurrentStone);
    noteStoneScratch(Game.CurrentStone);
    Game.StoneSheetX = picture.x;
    Game.StoneSheetY = picture.y;
    Game.CurrentColour = colourOf(Game.CurrentStone);
    Game.CurrentPattern = patternOf(Game.CurrentStone);
}

bool takeNextStone() {
    holdStoneAtPouchPosition();
    Game.LegalCellExists = findLegalCell();
    return Game.LegalCellExists != 0;
}
