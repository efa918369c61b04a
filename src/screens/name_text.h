// A name field of fixed size as a text that surely ends within the field,
// for drawing: a field read from a file may lack its terminating zero.
#pragma once

#include <cstddef>
#include <cstring>

struct NameText {
    char text[16];
};

inline NameText nameText(const char* field, size_t fieldBytes) {
    NameText name{};
    const size_t limit = fieldBytes < sizeof name.text ? fieldBytes : sizeof name.text - 1;
    size_t length = 0;
    while (length < limit && field[length] != 0) ++length;
    std::memcpy(name.text, field, length);
    name.text[length] = 0;
    return name;
}
