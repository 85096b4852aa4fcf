// The strict number reader and C-locale printing of the output side.
#include "output/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vt {
namespace {

// Rows expecting 0 show that text with no leading decimal number reads 0, including "nan", "inf"
// and hex floats. Rows such as "1e" and "1e+" show that an exponent mark with no digits is
// dropped. Values past the double range are clamped to plus or minus DBL_MAX.
TEST(NumberTextTest, LeadingNumberReadsOnlyDecimalNumbers) {
  const struct {
    const char* input;
    double expected;
  } rows[] = {
      {"", 0},        {"12", 12},         {"  -2.5xyz", -2.5},
      {"+.5", 0.5},   {"5.", 5},          {"1e3", 1000},
      {"1E-2", 0.01}, {"1e", 1},          {"1e+", 1},
      {"-", 0},       {".", 0},           {"-.e5", 0},
      {"nan", 0},     {"inf", 0},         {"Nancy", 0},
      {"0x1p3", 0},   {"\t\n7", 7},       {"1.5.2", 1.5},
      {"abc12", 0},   {"1e400", DBL_MAX}, {"-1e400", -DBL_MAX},
      {"1e-400", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    // Exact comparison is sound here, because each expected literal such as 0.01 is the nearest
    // double to the same decimal text.
    EXPECT_EQ(LeadingNumber(row.input), row.expected);
  }
}

// Every digit counts, as strtod reads it; beyond the largest double, bounded is DBL_MAX.
TEST(NumberTextTest, LongDecimalsReadAsStrtodReadsThem) {
  const auto zeros = [](std::size_t n) { return std::string(n, '0'); };
  // The rows cover values far below the smallest double, long runs of zeros before an exponent
  // that pulls them back into range, and exponents too large for any integer type.
  const std::string rows[] = {
      "0." + zeros(322) + "1",
      "0." + zeros(330) + "1",
      "-0." + zeros(400) + "1x",
      "." + zeros(330) + "1e-5",
      "0." + zeros(330) + "1e9999999",
      "-1" + zeros(330),
      zeros(400) + "1e-99999999999999999999",
      "1e99999999999999999999",
  };
  for (const std::string& text : rows) {
    SCOPED_TRACE(text.substr(0, 40) + "... (" + std::to_string(text.size()) + ")");
    // strtod is the reference, so the result must match it to the last bit, not just closely.
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(LeadingNumberUnbounded(text), expected);
    // The sign of zero is checked apart from the value, because -0.0 == 0.0: "-0.000...1x" must
    // underflow to negative zero.
    EXPECT_EQ(std::signbit(LeadingNumberUnbounded(text)), std::signbit(expected));
    // The bounded reader differs from strtod only where strtod gives an infinity, which becomes
    // DBL_MAX with the same sign.
    EXPECT_EQ(LeadingNumber(text),
              std::isinf(expected) ? std::copysign(DBL_MAX, expected) : expected);
  }
}

// Reading stops at the first non-digit, so "12.9" gives 12. Values beyond the 32-bit range give
// INT32_MAX or INT32_MIN.
TEST(NumberTextTest, LeadingIntegerSaturatesAt32Bits) {
  const struct {
    const char* input;
    std::int32_t expected;
  } rows[] = {{"", 0},
              {" 42abc", 42},
              {"-17", -17},
              {"2147483647", 2147483647},
              {"2147483648", 2147483647},
              {"-2147483648", INT32_MIN},
              {"-99999999999999", INT32_MIN},
              {"12.9", 12},
              {"x1", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(LeadingInteger(row.input), row.expected);
  }
}

// An optional "0x" prefix is skipped and the scan stops at the first non-hex character, so "1FH"
// is 0x1F = 31. "FFFFFFFF" fills all 32 bits and reads as -1 when signed. A sign applies to the
// digits after it, and a value wider than 32 bits reads -1 here.
TEST(NumberTextTest, LeadingHexIsA32BitScan) {
  const struct {
    const char* input;
    std::int32_t expected;
  } rows[] = {
      {"1FH", 31},         {"1f", 31}, {"0x10", 16}, {"FFFFFFFF", -1}, {"-1F", -31},
      {"123456789AB", -1}, {"G1", 0},  {"", 0},      {"0x", 0},        {"7FFFFFFF", INT32_MAX}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(LeadingHex(row.input), row.expected);
  }
}

// Each row gives a printf-style "%.Nf" text and the same number with trailing zeros, and then a
// bare point, removed. -0.125 at two decimals prints "-0.12" and has no zero to cut. For 1e20 only
// ".0" goes, and the integer's own zeros stay.
TEST(NumberTextTest, PrintingAndCuttingZeros) {
  const struct {
    double x;
    int precision;
    const char* fixed;
    const char* cut;
  } rows[] = {{2.5, 14, "2.50000000000000", "2.5"},
              {3, 14, "3.00000000000000", "3"},
              {0, 14, "0.00000000000000", "0"},
              {100, 6, "100.000000", "100"},
              {-0.125, 2, "-0.12", "-0.12"},
              {1e20, 1, "100000000000000000000.0", "100000000000000000000"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fixed);
    std::string text;
    AppendFixed(row.x, row.precision, text);
    EXPECT_EQ(text, row.fixed);
    // The text starts as "<" to show that AppendNumberText appends to what is already there rather
    // than replacing it.
    std::string cut = "<";
    AppendNumberText(row.x, row.precision, cut);
    EXPECT_EQ(cut, std::string("<") + row.cut);
  }
  std::string sci;
  // Scientific form has six digits after the point and an exponent with a sign and at least two
  // digits.
  AppendScientific(1234.5, sci);
  EXPECT_EQ(sci, "1.234500e+03");
  std::string plain = "100";
  CutZeros(plain);
  EXPECT_EQ(plain, "100") << "a text without a point has no zeros to cut";
}

}  // namespace
}  // namespace vt
