// The arithmetic evaluator: precedence, powers, unary minus, names, every error code, and
// variables that live from one expression to the next.
#include "output/evaluator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "output/number_text.h"
#include "strings/char_class.h"

namespace vt {
namespace {

// Environment whose lookup ignores ASCII case, so the expression name "_rate" finds the key "RATE"
// and "_path" finds "Path".
class FakeEnvironment : public Environment {
 public:
  // Scans every entry in turn; the length test comes first, so the character loop stays inside
  // both strings and "RATE" never matches "RATES". The returned view points into the map's value
  // and lasts as long as that entry does.
  std::optional<std::string_view> Find(std::string_view name) const override {
    for (const auto& [key, value] : values) {
      if (key.size() != name.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < key.size(); ++i)
        same = same && LowerAscii(key[i]) == LowerAscii(name[i]);
      if (same) return value;
    }
    return std::nullopt;
  }
  // "RATE" gives a number, so "_rate*2" is 1.5 * 2 = 3; "Path" holds text that is not a number,
  // and the "_path" row expects it to read as 0.
  std::map<std::string, std::string> values{{"RATE", "1.5"}, {"Path", "/usr/bin"}};
};

// The builder's text of a value: "%.16f" with its zeros cut; the error code when there is one.
std::string Evaluate(std::string text, EvaluatorVariableTable& variables,
                     const Environment* environment) {
  const Evaluation e = EvaluateExpression(text, variables, environment);
  // An error turns into one comparable string such as "error 3", so every row of the table checks
  // value and error code alike.
  if (e.error != kEvalOk) return "error " + std::to_string(e.error);
  std::string shown;
  // Sixteen decimals with the zeros cut: 3.5 prints as "3.5000000000000000" and is shown as "3.5".
  AppendNumberText(e.value, 16, shown);
  return shown;
}

TEST(EvaluatorTest, ValuesAndErrors) {
  FakeEnvironment environment;
  EvaluatorVariableTable variables{};
  // This is 1e-331, less than half the smallest subnormal double (about 4.9e-324), so it reads as
  // 0. That makes "2*tiny" equal 0 and "1/tiny" a division by zero, error 3.
  const std::string tiny = "0." + std::string(330, '0') + "1";  // below the smallest double
  const struct {
    std::string text;
    const char* expected;
  } rows[] = {
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"10-4-3", "3"},
      {"-2^2", "4"},
      {"2^3^2", "8"},  // one "^" is taken; the rest ends the expression
      {"7%3", "1"},
      {"7 / 2", "3.5"},
      {"2^0.5", "1.4142135623730951"},
      {"PI", "3.1415926535897931"},
      {"e", "2.7182818284590451"},
      {"+-1", "error 1"},
      {"1 2", "1"},
      {"2)", "2"},
      {"3,4", "3"},
      {"1e5", "1"},
      {"12345678901234567890", "12345678901234567168"},
      {"1.5.7", "1.5"},
      {"2*" + tiny, "0"},
      {"1/" + tiny, "error 3"},
      {"_rate*2", "3"},  // the environment ignores case
      {"_path", "0"},
      {"_missing", "0"},
      {"nosuchname+1", "1"},
      {"sqrt(2)", "error 1"},
      {"3#", "error 1"},
      {"(1", "error 2"},
      {"1/0", "error 3"},
      {"1%0", "error 3"},
      {"()", "error 8"},
      {"", "error 9"},
      {" \t ", "error 9"},
  };
  // All rows share one variable table; none of them assigns, so their order does not matter.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // "-2^2" giving 4 shows that unary minus binds tighter than "^". "1 2", "2)" and "3,4" show
    // that evaluation stops at the first token it cannot use and keeps the value read so far.
    // "1e5" reads 1 and "1.5.7" reads 1.5, so the number reader takes no exponent and no second
    // point.
    EXPECT_EQ(Evaluate(row.text, variables, &environment), row.expected);
  }
}

// One table carries variables from step to step, so the order of the steps is part of the test.
TEST(EvaluatorTest, VariablesLiveOnUntilCleared) {
  EvaluatorVariableTable variables{};
  const struct {
    const char* text;
    const char* expected;
    bool assigned;
  } steps[] = {
      {"x=5", "5", true},   {"x*2", "10", false}, {"(y = x + 1) * 2", "12", false},
      {"y", "6", false},    {"x =", "0", true},   {"x", "0", false},
      {"n=n+1", "1", true}, {"n=n+1", "2", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    std::string text = step.text;
    // With no environment, only the table supplies names.
    const Evaluation e = EvaluateExpression(text, variables, nullptr);
    std::string shown;
    AppendNumberText(e.value, 16, shown);
    // "(y = x + 1) * 2" gives 12 with `assigned` false, so an assignment inside a larger
    // expression still sets y but does not mark the result as assigned. "x =" with nothing after
    // it sets x to 0. The first "n=n+1" reads the unset n as 0.
    EXPECT_EQ(shown, step.expected);
    EXPECT_EQ(e.assigned, step.assigned);
  }
  // Fifty variables fit; the fifty-first distinct one does not.
  variables = {};
  // Fills the table with v0 to v49, one slot each.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(Evaluate("v" + std::to_string(i) + "=1", variables, nullptr), "1");
  EXPECT_EQ(Evaluate("v50=1", variables, nullptr), "error 5");
  EXPECT_EQ(Evaluate("v7=2", variables, nullptr), "2") << "an existing name is set again";
  // A new name is refused while the table is full, whatever its length.
  EXPECT_EQ(Evaluate("averyveryverylongname=3", variables, nullptr), "error 5");
  // Clearing v7 frees its slot, so the long name that was just refused now fits.
  EXPECT_EQ(Evaluate("v7 =", variables, nullptr), "0");
  EXPECT_EQ(Evaluate("averyveryverylongname=3", variables, nullptr), "3");
  // The two names agree on their first seventeen characters, so once a name is cut to 15
  // characters they are the same variable and the second one reads the 3 just stored.
  EXPECT_EQ(Evaluate("averyveryverylongXX", variables, nullptr), "3") << "15 characters count";
}

}  // namespace
}  // namespace vt
