// The code page 437 table checked against glibc's own conversion: every byte
// 1..255 to UTF-8, and each character back to its byte.
#include "platform/codepage/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// glibc's conversion of one code page 437 byte to UTF-8; empty on failure.
std::string iconvToUtf8(iconv_t converter, unsigned char byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1)) {
        return {};
    }
    return std::string(out, sizeof out - outLeft);
}

// The code point of a UTF-8 sequence of one character.
char32_t decodeOne(const std::string& utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (utf8.size() == 1) return lead;
    char32_t c = lead & (0xFF >> (utf8.size() + 1));
    for (size_t i = 1; i < utf8.size(); ++i) c = (c << 6) | (utf8[i] & 0x3F);
    return c;
}

TEST(Cp437, EveryByteConvertsAsGlibcConvertsItAndBack) {
    iconv_t converter = iconv_open("UTF-8", "CP437");
    if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "glibc has no CP437 converter";
    for (int byte = 1; byte <= 255; ++byte) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const std::string expected = iconvToUtf8(converter, static_cast<unsigned char>(byte));
        ASSERT_FALSE(expected.empty());
        const char text[2] = {static_cast<char>(byte), 0};
        EXPECT_EQ(cp437ToUtf8(text), expected);
        EXPECT_EQ(unicodeToCp437(decodeOne(expected)), byte);
    }
    iconv_close(converter);
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);      // the euro sign
    EXPECT_EQ(unicodeToCp437(U'\u00C0'), -1);      // À
    EXPECT_EQ(unicodeToCp437(U'\U0001F600'), -1);  // beyond the basic plane
}

}  // namespace
