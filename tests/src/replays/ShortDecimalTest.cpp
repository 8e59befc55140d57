#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "src/replays/detail/ShortDecimal.h"

namespace mx::replay_detail {
namespace {

std::string Expected(float v) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed).ptr);
}

// Whenever the quick path answers, its text is to_chars's; it answers for short decimals.
void Check(float v, int& answered) {
    char text[24];
    const std::size_t n = ShortDecimal(v, text);
    if (n == 0) return;
    ++answered;
    ASSERT_EQ(std::string(text, n), Expected(v)) << "bits " << std::hex << [&] {
        std::uint32_t b;
        std::memcpy(&b, &v, 4);
        return b;
    }();
}

TEST(ShortDecimalTest, GivesWhatToCharsGives) {
    int answered = 0;
    // A sweep over the float patterns of the whole range it takes, both signs.
    float first = 1e-3f, last = 1e6f;
    std::uint32_t a, b;
    std::memcpy(&a, &first, 4);
    std::memcpy(&b, &last, 4);
    for (std::uint32_t bits = a - 3; bits < b + 3; bits += 997) {
        for (std::uint32_t sign : {0u, 0x80000000u}) {
            float v;
            const std::uint32_t x = bits | sign;
            std::memcpy(&v, &x, 4);
            Check(v, answered);
        }
    }
    // Recorded samples: decimals of up to four places, and the floats right beside them; the
    // floats on both sides of powers of two, where the gap below is half the gap above.
    for (int i = -200000; i <= 200000; i += 7) {
        for (double scale : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
            const float v = static_cast<float>(i / scale);
            Check(v, answered);
            Check(std::nextafter(v, 1e9f), answered);
            Check(std::nextafter(v, -1e9f), answered);
        }
    }
    for (int e = -10; e < 20; ++e) {
        const float p = std::ldexp(1.0f, e);
        for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e9f), -p}) Check(v, answered);
    }
    EXPECT_GT(answered, 500000);
    char text[24];
    ASSERT_EQ(ShortDecimal(357.9f, text), 5u);
    EXPECT_EQ(std::string(text, 5), "357.9");
    ASSERT_EQ(ShortDecimal(-0.12f, text), 5u);
    EXPECT_EQ(std::string(text, 5), "-0.12");
    ASSERT_EQ(ShortDecimal(12.0f, text), 2u);
    EXPECT_EQ(std::string(text, 2), "12");
    // Outside its range or with more decimals: to_chars is asked.
    for (float v : {0.0f, -0.0f, 1e-4f, 1e6f, 0.1234567f, NAN, INFINITY}) EXPECT_EQ(ShortDecimal(v, text), 0u) << v;
}

}  // namespace
}  // namespace mx::replay_detail
