/*
 * Tests how number fields turn typed text and wheel steps into stored values. Typed numbers wrap
 * to the field's bit width without being held to its range, while wheel results stop at the
 * range's ends.
 */
#include "app/number_text.h"

#include <gtest/gtest.h>

namespace quob {
namespace {

TEST(NumberText, ATypedTextStoresItsNumberTruncatedToTheFieldsWidthAndOtherTextStores0) {
  const NumberFormat u8{false, 8, 0, 255};
  const NumberFormat s8{true, 8, -128, 127};
  const NumberFormat u16{false, 16, 0, 32000};
  const NumberFormat s16{true, 16, -32000, 32000};
  struct Case {
    const char* text;
    NumberFormat format;
    int32_t stored;
  };
  // Wrapping keeps the low bits: 300 - 256 = 44, 200 - 256 = -56, -129 + 256 = 127, 70000 - 65536
  // = 4464 and 40000 - 65536 = -25536.
  const Case cases[] = {
      {"300", u8, 44},         {"255", u8, 255},
      {"-1", u8, 0},  // unsigned takes no sign
      {"200", s8, -56},        {"-128", s8, -128},
      {"-129", s8, 127},       {"70000", u16, 4464},
      {"40000", s16, -25536},  {"-32000", s16, -32000},
      {"  12", s16, 12},       {"+7", s16, 7},
      {"12a", s16, 0},         {"", s16, 0},
      {"-", s16, 0},           {"abc", u8, 0},
      {"99999999999", s16, 0},  // beyond 32 bits: not a number
  };
  for (const Case& c : cases) EXPECT_EQ(StoredFieldValue(c.text, c.format), c.stored) << c.text;
  EXPECT_TRUE(ParseFieldNumber("-5", true).has_value());
  EXPECT_FALSE(ParseFieldNumber("-5", false).has_value());
}

TEST(NumberText, TheWheelSteps1Or10AndShiftMultipliesBy100WithinTheRange) {
  const NumberFormat grid{false, 8, 1, 255};
  const NumberFormat position{true, 16, -32000, 32000};
  struct Case {
    int32_t value;
    int notches;
    bool control, shift;
    NumberFormat format;
    int32_t result;
  };
  // The step is the notches times 1 or 10, and times 100 with Shift: 31500 + 1000 stops at 32000,
  // 250 + 10 at 255, and 2 - 1000 at the grid's minimum of 1.
  const Case cases[] = {
      {5, 1, false, false, position, 6},       {5, -1, false, false, position, 4},
      {5, 1, true, false, position, 15},       {5, 1, false, true, position, 105},
      {5, 1, true, true, position, 1005},      {5, 3, false, false, position, 8},
      {31500, 1, true, true, position, 32000}, {-31990, -1, true, false, position, -32000},
      {250, 1, true, false, grid, 255},        {2, -1, true, true, grid, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WheelFieldValue(c.value, c.notches, c.control, c.shift, c.format), c.result)
        << c.value << " " << c.notches;
  }
}

}  // namespace
}  // namespace quob
