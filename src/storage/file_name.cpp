/*
 * Formats names through snprintf, which cuts them at 15 characters plus the closing zero.
 */
#include "storage/file_name.h"

#include <cstdio>

FileName numberedFileName(const char* prefix, unsigned number, const char* extension) {
    FileName name{};
    std::snprintf(name.text, sizeof name.text, "%s%u%s", prefix, number, extension);
    return name;
}
