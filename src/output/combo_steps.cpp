// Combination steps of the builder: the combinations and their evaluation, the unit
// conversions made of them, and the splits.
#include "output/combo_steps.h"

#include <cmath>

#include "output/combinations.h"
#include "output/input_value.h"
#include "output/number_text.h"
#include "output/unit_conversion.h"

namespace vt {

namespace {

// The text of generated source k, with k used directly as an index into GeneratedSourceValues.
std::string& Source(OutputTables& out, int k) {
  return out.GeneratedSourceValues[static_cast<std::size_t>(k)];
}

// A combination evaluated as arithmetic: its value replaces its text; an error, or a result
// that is no finite number, empties it.
void Evaluate(std::string& combination, std::string& expression, EvaluatorVariableTable& variables,
              const Environment* environment) {
  // The result is computed from the shared scratch copy, so the combination can be cleared and
  // refilled with it.
  expression.assign(combination);
  const Evaluation e = EvaluateExpression(expression, variables, environment);
  combination.clear();
  // Precision 16, then zeros cut: 2.5 prints "2.5000000000000000" and is stored as "2.5".
  if (e.error == kEvalOk && std::isfinite(e.value)) AppendNumberText(e.value, 16, combination);
}

}  // namespace

void CombineStep(const BuildRequest& request, const InputTables& in, OutputTables& out) {
  // All four combinations are built before any is evaluated.
  for (int c = 1; c <= kCombinations; ++c)
    BuildCombination(in, out, c, Source(out, kCombination1 + c - 1));
  if (!request.evaluate) return;
  // The four evaluations share out.EvaluatorVariables, so they run in order 1 to 4.
  for (int c = 1; c <= kCombinations; ++c) {
    Evaluate(Source(out, kCombination1 + c - 1), out.Scratch.expression, out.EvaluatorVariables,
             request.environment);
  }
}

void ConvertStep(const SourceSet& needed, OutputTables& out) {
  // Outside a run every conversion is made; in a run, only those in needed.
  const bool all = !out.BatchRun;
  for (int j = 0; j < kCombinations; ++j) {
    if (!all && !needed.test(static_cast<std::size_t>(kConvert1 + j))) continue;
    const auto& coefficients = out.ConversionCoefficients[static_cast<std::size_t>(j)];
    std::string& convert = Source(out, kConvert1 + j);
    convert.clear();
    // A combination with no leading number reads as 0.
    AppendConverted({coefficients[0], coefficients[1]},
                    LeadingNumber(Source(out, kCombination1 + j)), convert);
  }
}

void SplitStep(const BuildRequest& request, const InputTables& in, OutputTables& out) {
  constexpr int kSplitSources = 3;
  for (int s = 0; s < kSplitSources; ++s) {
    const std::int32_t field =
        out.SpecialSourceTable[kGenderSplitRow][static_cast<std::size_t>(kFirstSplitSlot + s)];
    // Split s writes three consecutive sources: s = 1 fills kSplit1A + 3 to + 5 and
    // kDomainInSplit1 + 1.
    SplitValue(InputValue(in, field), request.splits[static_cast<std::size_t>(s)],
               Source(out, kSplit1A + 3 * s), Source(out, kSplit1A + 3 * s + 1),
               Source(out, kSplit1A + 3 * s + 2), Source(out, kDomainInSplit1 + s));
  }
}

}  // namespace vt
