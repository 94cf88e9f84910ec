// Number text: fixed point rounded half away from zero on the exact binary
// value, the number text of terms, "%.17g", and locale-free reading.
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A tie is decided on the stored binary value, not on the decimal text in the source. 0.125 is
// stored exactly, so it is a true tie and becomes 0.13, while 2.675 is stored slightly low and
// becomes 2.67.
TEST(FormatFixed, Table) {
  struct Row {
    double value;
    int decimals;
    // A minimum, filled with blanks on the left; 0 adds none.
    int width;
    const char* text;
  };
  const Row rows[] = {
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.5, 0, 0, "1"},
      {0.125, 2, 0, "0.13"},  // an exact tie goes away from zero
      {-0.125, 2, 0, "-0.13"},
      {2.675, 2, 0, "2.67"},  // really 2.67499999999999982...
      {1.005, 2, 0, "1.00"},  // really 1.00499999999999989...
      {9.995, 2, 0, "9.99"},
      {0.45, 1, 0, "0.5"},  // really 0.450000000000000011...
      {-0.005, 2, 0, "-0.01"},
      {0.0005, 3, 0, "0.001"},
      {9.9999, 3, 0, "10.000"},  // the carry adds a digit
      {0.1, 20, 0, "0.10000000000000000555"},
      {1e20, 2, 0, "100000000000000000000.00"},
      {5e-324, 2, 0, "0.00"},
      {0.0, 3, 0, "0.000"},
      {2.5, -1, 0, "3"},  // negative decimals count as none
      {1.5, 2, 8, "    1.50"},
      {-1.5, 1, 6, "  -1.5"},
      {12345.678, 1, 3, "12345.7"},  // never cut to the width
      {kInf, 2, 0, "inf"},
      {-kInf, 2, 0, "-inf"},
      {kNaN, 2, 0, "nan"},
      {kInf, 2, 5, "  inf"},
  };
  for (const Row& r : rows) {
    // The message shows the value with 17 digits, which reveals on which side of a tie it really
    // lies.
    EXPECT_EQ(FormatFixed(r.value, r.decimals, r.width), r.text) << FormatG17(r.value) << ", " << r.decimals;
  }
  const std::string largest = FormatFixed(1.7976931348623157e308, 0);
  // The largest double has 309 digits before the point, so this catches a buffer or digit count
  // that is too small.
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
}

TEST(FormatG17, Table) {
  struct Row {
    double value;
    const char* text;
  };
  // The exponent form starts at 1e17 and below 0.0001, as with "%.17g". The sign of a zero is
  // kept, but that of a NaN is dropped.
  const Row rows[] = {
      {0.1, "0.10000000000000001"},
      {0.3, "0.29999999999999999"},
      {100, "100"},
      {1.5, "1.5"},
      {-2, "-2"},
      {-0.0, "-0"},
      {1e16, "10000000000000000"},
      {1e17, "1e+17"},
      {1e21, "1e+21"},
      {1e-5, "1.0000000000000001e-05"},
      {0.0001, "0.0001"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {5e-324, "4.9406564584124654e-324"},
      {3.141592653589793, "3.1415926535897931"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "nan"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatG17(r.value), r.text);
}

TEST(FormatTermNumber, SignsAndSpecialValues) {
  // The full table of term numbers lives with the term text tests; here the
  // forms that only this helper decides.
  EXPECT_EQ(FormatTermNumber(-0.0, 4), "-0.0000");
  // Negative values stand in brackets, but -0.0 above does not, although its sign is shown.
  EXPECT_EQ(FormatTermNumber(-kInf, 4), "(-INF)");
  EXPECT_EQ(FormatTermNumber(kNaN, 4), "NAN");
  EXPECT_EQ(FormatTermNumber(-3, 0), "(-3)");
  // The exponent form has 17 digits after the point whatever the decimals argument says, 0 here
  // and 2 in the next line. A positive number starts with a blank.
  EXPECT_EQ(FormatTermNumber(1e36, 0), " 1.00000000000000004E+0036");
  EXPECT_EQ(FormatTermNumber(-2.5e100, 2), "(-2.49999999999999994E+0100)");
}

// Blanks and tabs around the number are allowed, but the rest of the text must be one number: a
// decimal comma, a trailing letter or a second number gives no value. The tiny 1e-320 is read and
// not refused as an underflow.
TEST(ParseDouble, Table) {
  struct Row {
    const char* text;
    bool ok;
    double value;
  };
  const Row rows[] = {
      {"1.5", true, 1.5},    {" 2 ", true, 2}, {"\t-2e3\t", true, -2000}, {"+3", true, 3},
      {".5", true, 0.5},     {"5.", true, 5},  {"1e-320", true, 1e-320},  {"inf", true, kInf},
      {"-inf", true, -kInf}, {"", false, 0},   {"   ", false, 0},         {"1,5", false, 0},
      {"1.5x", false, 0},    {"x", false, 0},  {"1 2", false, 0},         {"--1", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.text + "\"");
    const auto v = ParseDouble(r.text);
    ASSERT_EQ(v.has_value(), r.ok);
    if (r.ok) {
      EXPECT_EQ(*v, r.value);
    }
  }
  // NaN is not equal to itself, so it cannot be a row of the table, where EXPECT_EQ would fail.
  const auto nan = ParseDouble("nan");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

// 17 significant digits identify a double, so the comparison is exact. The values include the
// smallest and the largest positive finite double.
TEST(ParseDouble, ReadsBackWhatFormatG17Writes) {
  for (double v : {0.1, 1.0 / 3, -2.5e-300, 6.02214076e23, 5e-324, 1.7976931348623157e308}) {
    const auto back = ParseDouble(FormatG17(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
  }
}

}  // namespace
}  // namespace vantrel
