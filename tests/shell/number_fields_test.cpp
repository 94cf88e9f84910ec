// The entry-field grammar and how numbers are shown in fields.
#include "shell/number_fields.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/number_format.h"

namespace vantrel::shell {
namespace {

// Leading blanks are skipped, but a trailing blank or a tab refuses the text, and 1e999 is refused
// rather than read as infinity.
TEST(RealField, Grammar) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  const Case cases[] = {
      {"1", true, 1},    {"-6.000", true, -6}, {"+2.5", true, 2.5},  {"  3", true, 3},        {".5", true, 0.5},
      {"5.", true, 5},   {"1e3", true, 1000},  {"1E-2", true, 0.01}, {"-1.5e+2", true, -150}, {"", false, 0},
      {"   ", false, 0}, {"abc", false, 0},    {"1,5", false, 0},    {"3 ", false, 0},        {"1e", false, 0},
      {"e5", false, 0},  {".", false, 0},      {"-", false, 0},      {"+-1", false, 0},       {"0x10", false, 0},
      {"inf", false, 0}, {"nan", false, 0},    {"1e999", false, 0},  {"1.2.3", false, 0},     {"\t1", false, 0},
  };
  for (const Case& c : cases) {
    const auto value = ParseRealField(c.text);
    EXPECT_EQ(value.has_value(), c.valid) << '"' << c.text << '"';
    // A wrongly accepted text has already failed above, and the 0 in its row is no expected value.
    if (value && c.valid) {
      EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
  }
}

// A $ introduces hexadecimal digits in either case and takes no sign, so $ff gives 255 and -$A
// gives nothing. 99999999999 is refused although the 64-bit column could hold it.
TEST(WholeField, DecimalAndHexadecimal) {
  struct Case {
    const char* text;
    bool valid;
    std::int64_t value;
  };
  const Case cases[] = {
      {"12", true, 12}, {"-5", true, -5},  {"$A", true, 10}, {"$ff", true, 255},
      {" 3", true, 3},  {"0", true, 0},    {"", false, 0},   {"$", false, 0},
      {"$G", false, 0}, {"-$A", false, 0}, {"+3", false, 0}, {"1.0", false, 0},
      {"3 ", false, 0}, {"a", false, 0},   {"-", false, 0},  {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    const auto value = ParseWholeField(c.text);
    EXPECT_EQ(value.has_value(), c.valid) << '"' << c.text << '"';
    if (value && c.valid) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
}

// The arguments are the value, the decimals and the most characters. 6.283185307179586 becomes
// 6.283 and loses digits, because the fixed text fits; the exact form is used when the fixed one
// is too long.
TEST(FieldText, FixedWhenItFitsElseTheShortestExactText) {
  EXPECT_EQ(FieldText(-6.0, 3, 8), "-6.000");
  EXPECT_EQ(FieldText(6.283185307179586, 3, 8), "6.283");
  EXPECT_EQ(FieldText(12.0, 0, 3), "12");
  EXPECT_EQ(FieldText(12.5, 3, 5), "12.5") << "12.500 has six characters";
  EXPECT_EQ(FieldText(1e20, 3, 8), "1e+20");
  // Whatever does not fit is shown so that it reads back exactly.
  for (double value : {123456789.0, -98765.4321, 1.0 / 3.0 * 1e7, 6.02214076e23}) {
    const std::string text = FieldText(value, 3, 8);
    const auto back = ParseRealField(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Compared exactly: -98765.432 would need ten characters, so the text has to keep the fourth
    // decimal and outgrow the limit of eight.
    EXPECT_EQ(*back, value) << text;
  }
}

}  // namespace
}  // namespace vantrel::shell
