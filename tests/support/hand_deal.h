// Deals made by hand for the tests: chosen first stones, then every stone
// as often as it is still due to make up a pouch of each stone twice.
#pragma once

#include <initializer_list>

#include "rules/stones.h"

inline StonePouch pouchStartingWith(std::initializer_list<StoneId> first) {
    StonePouch deal{};
    int count[StoneKinds + 1] = {};
    int at = 0;
    for (StoneId stone : first) {
        deal[at++] = stone;
        ++count[stone];
    }
    for (int stone = 1; stone <= StoneKinds; ++stone) {
        for (; count[stone] < 2; ++count[stone]) deal[at++] = static_cast<StoneId>(stone);
    }
    return deal;
}
