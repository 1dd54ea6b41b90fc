#include "platform/c_text.h"

#include <gtest/gtest.h>

namespace quob {
namespace {

struct ParseCase {
  const char* text;
  size_t pos;
  int32_t value;
  size_t next;
};

TEST(ParseCInt, ReadsLikeAtoi) {
  const ParseCase cases[] = {
      {"123,", 0, 123, 3},
      {"  -45;", 0, -45, 5},
      {"\n\r\t+7x", 0, 7, 5},
      {"abc", 0, 0, 0},  // no digits
      {"-", 0, 0, 0},    // a sign alone
      {"12", 5, 0, 5},   // past the end
      {"x=99", 2, 99, 4},
      {"4294967296", 0, 0, 10},               // fits a 64-bit long; its low 32 bits are 0
      {"99999999999999999999", 0, -1, 20},    // saturates to LONG_MAX, whose low 32 bits are -1
      {"-9999999999999999999999", 0, 0, 23},  // LONG_MIN cut to 32 bits
      {"2147483648", 0, INT32_MIN, 10},       // wraps as the cast of a 64-bit long does
  };
  for (const ParseCase& c : cases) {
    size_t next = 999;
    EXPECT_EQ(ParseCInt(c.text, c.pos, &next), c.value) << c.text;
    EXPECT_EQ(next, c.next) << c.text;
  }
}

TEST(ParseCInt, StopsAtTheEndOfTheView) {
  const std::string_view whole = "12345";
  EXPECT_EQ(ParseCInt(whole.substr(0, 2), 0), 12);
}

TEST(CopyToField, CutsAndTerminates) {
  char field[4] = {'x', 'x', 'x', 'x'};
  EXPECT_FALSE(CopyToField("abcdef", field, sizeof field));
  EXPECT_STREQ(field, "abc");
  EXPECT_TRUE(CopyToField("a", field, sizeof field));
  EXPECT_EQ(field[1], 0);
  EXPECT_EQ(field[3], 0);
}

}  // namespace
}  // namespace quob
