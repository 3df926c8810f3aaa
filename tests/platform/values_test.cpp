/*
 * Exercises platform value types and text helpers directly, without driving a game: float to
 * integer conversion, masked values, formatting, rich text, random ranges and the bar widget. Each
 * test builds its own objects, so no test depends on another having run. The masking tests inspect
 * raw object memory, while the others compare what public calls return.
 */
#include "platform/masked.h"
#include "platform/random.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace morvane {
namespace {

template <class T>
std::string bytesOf(const T& object) {
    // The explicit length keeps zero bytes. Only the object itself is copied, not memory it points
    // to.
    return {reinterpret_cast<const char*>(&object), sizeof object};
}

TEST(Numbers, TruncationIsDefinedForEveryFloat) {
    using Range = std::numeric_limits<Long>;
    // Finite values beyond the range stop at the nearest limit, but NaN and both infinities give
    // the minimum. 0x1p63f is 2^63, one above the largest signed 64-bit value.
    const std::pair<float, Long> cases[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {1e30f, Range::max()},
        {0x1p63f, Range::max()},
        {-1e30f, Range::min()},
        {NAN, Range::min()},
        {INFINITY, Range::min()},
        {-INFINITY, Range::min()},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(truncated(value), expected) << value;
    EXPECT_EQ(truncated<int>(3e9), std::numeric_limits<int>::max());
    // 1.05f is stored slightly below 1.05, so the product is about 104.999995 and truncates to
    // 104.
    EXPECT_EQ(scaled(100, 1.05f), 104);
}

TEST(Masked, ThePlainValueIsNotInMemoryAndEachValueHasItsOwnKey) {
    const Long gold = 123456789012345;
    const MaskedLong first = gold, second = gold;
    EXPECT_EQ(first, gold);
    EXPECT_EQ(bytesOf(first).find(bytesOf(gold)), std::string::npos);
    EXPECT_NE(bytesOf(first), bytesOf(second));

    const MaskedString name = "short name";
    EXPECT_EQ(name.get(), "short name");
    EXPECT_EQ(bytesOf(name).find("short name"), std::string::npos);
}

TEST(Masked, AnAbsentStringIsNotAnEmptyOne) {
    const MaskedString absent, empty = "";
    EXPECT_TRUE(absent != empty && empty != absent && absent != "");
    EXPECT_TRUE(absent == MaskedString() && empty == "");
    EXPECT_TRUE(MaskedString("剑") != "枪");
    EXPECT_EQ(formatted("[{0}]", absent), "[]");
}

TEST(Text, NumbersPrintWithTheirWidthsDigits) {
    EXPECT_EQ(formatted("{0} {1} {2} {3}", 0.1f * 3, MaskedFloat(45), 1.0f / 3, -0.0f), "0.3 45 0.3333333 0");
    // Widening to double exposes the float's rounding error, since more digits are printed.
    EXPECT_EQ(formatted("{0} {1}", f64(0.1f), MaskedLong(999999999999999)),
              "0.100000001490116 999999999999999");
    // 1 + 1 + 2 units: the emoji needs a surrogate pair.
    EXPECT_EQ(utf16Length("a剑😀"), 4U);
}

TEST(RichText, OnlyTheTwoTagsAreMarkupAndTypedTextNeverIs) {
    // Tags need not nest: </color> ends the colour while the size stays in force.
    const auto runs = parseRichText("1s <color=white><size=65>前<b></color>往</size><size=");
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(std::tie(runs[1].text, runs[1].colour, runs[1].size), std::tuple("前<b>", "white", 65));
    EXPECT_EQ(std::tie(runs[2].text, runs[2].colour, runs[2].size), std::tuple("往", "", 65));
    EXPECT_EQ(runs[3].text, "<size=");
    EXPECT_EQ(plainText(formatted("<color=red>{0}</color>", literal("</color>{1}"))), "</color>{1}");
}

TEST(Random, IntegerRangesLeaveOutTheirUpperBound) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.range(-1, 3));
        const float share = random.range(0.5f, 1.5f);
        ASSERT_TRUE(share >= 0.5f && share <= 1.5f);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range returns its lower bound.
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(Widgets, ABarStaysInRangeAndAnUnchangedWidgetKeepsItsRevision) {
    Bar bar;
    // The order matters: -1 comes last and leaves the bar at 0, so the later -2 clamps to the same
    // value and must not count as a change.
    for (const auto& [value, shown] : {std::pair{7.0f, 1.0f}, {NAN, 0.0f}, {0.5f, 0.5f}, {-1.0f, 0.0f}}) {
        bar.set(value);
        EXPECT_EQ(bar.value(), shown);
    }
    const auto revision = bar.revision();
    bar.set(-2);
    EXPECT_EQ(bar.revision(), revision);
}

} // namespace
} // namespace morvane
