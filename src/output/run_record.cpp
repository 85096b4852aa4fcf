// Run record: the steps a progress point still has to run, and the sources they fill.
#include "output/run_record.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "output/generated_sources.h"
#include "output/number_text.h"
#include "output/unit_conversion.h"

namespace vt {

namespace {

// The sources each step fills, as a build fills them: a step fills its whole family.
struct SourceFamilies {
  SourceSet dates, combinations, combination_readers, conversions, splits, city, street, phones,
      gender, name;
};

SourceSet Range(int first, int last) {
  SourceSet set;
  for (int k = first; k <= last; ++k) set.set(static_cast<std::size_t>(k));
  return set;
}

const SourceFamilies& Families() {
  static const SourceFamilies kFamilies = [] {
    SourceFamilies f;
    f.dates = Range(kDate1, kJulianDate4);
    f.combinations = Range(kCombination1, kCombination4);
    f.combination_readers = Range(kCombo1Alnum, kCombo1Alnum) | Range(kSumOfCombos, kConvert4);
    f.conversions = Range(kConvert1, kConvert4);
    f.splits = Range(kSplit1A, kSplit3C) | Range(kDomainInSplit1, kDomainInSplit3);
    f.city = Range(kCity, kPostalZip);
    f.street = Range(kSuiteDesignator, kStdAddress);
    f.phones = Range(kAreaCode1, kPhone3);
    f.gender = Range(kGender1, kGender3);
    f.name = Range(kTitle, kStdName) | Range(kSalutation, kSalutation);
    return f;
  }();
  return kFamilies;
}

// What the run's last build made: the sources its fields need and the families of its steps.
SourceSet MadeByRun(const FieldPlans& plans, bool combined) {
  const SourceFamilies& f = Families();
  const FieldPlans::Steps& ran = plans.steps;
  SourceSet made = plans.needed;
  if (ran.dates) made |= f.dates;
  if (combined) made |= f.combinations;
  if (ran.splits) made |= f.splits;
  if (ran.city || ran.street) made |= f.city;
  if (ran.street) made |= f.street;
  if (ran.phones) made |= f.phones;
  if (ran.name) made |= f.name;
  if (ran.gender) made |= f.gender;
  return made;
}

// The steps that still have work for `todo`, which grows by the families they fill. A parser
// step that ran is run again with the others, which may read its parse.
FieldPlans::Steps StepsLeft(const FieldPlans::Steps& ran, bool combined, SourceSet& todo) {
  const SourceFamilies& f = Families();
  auto any = [&todo](const SourceSet& family) { return (todo & family).any(); };
  FieldPlans::Steps steps;
  steps.dates = !ran.dates && any(f.dates);
  steps.combinations = !combined && (any(f.combinations) || any(f.combination_readers));
  steps.splits = !ran.splits && any(f.splits);
  const bool gender = any(f.gender);
  const bool name = gender || any(f.name);
  const bool parse = any(f.city) || any(f.street) || any(f.phones) || name;
  steps.city = parse && (ran.city || any(f.city));
  steps.street = parse && (ran.street || any(f.street));
  steps.phones = parse && (ran.phones || any(f.phones));
  steps.gender = parse && (ran.gender || gender);
  steps.name = parse && (ran.name || name || steps.gender);
  if (steps.dates) todo |= f.dates;
  if (steps.combinations) todo |= f.combinations;
  if (steps.splits) todo |= f.splits;
  if (steps.street) todo |= f.street;
  if (steps.city || steps.street) todo |= f.city;
  return steps;
}

// Empties the sources of `set` that hold anything; the text of an empty one, far from what the
// run reads, is not touched.
void EmptySources(const SourceSet& set, OutputTables& out) {
  static_assert(kGeneratedSourceCount <= 128, "two words hold the set");
  const std::uint64_t words[2] = {(set & SourceSet(~0ULL)).to_ullong(), (set >> 64).to_ullong()};
  for (int w = 0; w < 2; ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
      std::string& source =
          out.GeneratedSourceValues[static_cast<std::size_t>(w * 64 + std::countr_zero(bits))];
      if (!source.empty()) source.clear();
    }
  }
}

// Convert j of `todo`, made again only when its number or rule changed since the last point.
void MakeConversions(const SourceSet& todo, OutputTables& out) {
  for (int j = 0; j < 4; ++j) {
    if (!todo[static_cast<std::size_t>(kConvert1 + j)]) continue;
    const auto slot = static_cast<std::size_t>(j);
    const double x = LeadingNumber(out.GeneratedSourceValues[kCombination1 + slot]);
    const auto& coefficients = out.ConversionCoefficients[slot];
    BuilderScratch::ShownConversion& shown = out.Scratch.shown_conversions[slot];
    std::string& convert = out.GeneratedSourceValues[kConvert1 + slot];
    const bool same = shown.x == x && shown.a == coefficients[0] && shown.b == coefficients[1] &&
                      !convert.empty() && convert == shown.text;
    if (same) continue;
    shown = {x, coefficients[0], coefficients[1], {}};
    convert.clear();
    AppendConverted({coefficients[0], coefficients[1]}, x, convert);
    shown.text = convert;
  }
}

}  // namespace

void CompleteRunSources(const BuildRequest& run_request, const WordLists& lists, InputTables& in,
                        std::int32_t record_number, const SourceSet& shown, OutputTables& out) {
  const FieldPlans& plans = out.Scratch.plans;
  const bool combined = plans.steps.combinations || run_request.plug_in != nullptr;
  SourceSet todo = shown & ~MadeByRun(plans, combined);
  FieldPlans::Steps steps = StepsLeft(plans.steps, combined, todo);
  const SourceSet conversions = todo & Families().conversions;
  todo &= ~conversions;
  EmptySources(todo, out);
  // Without a date or time source those steps make nothing: their sources stay empty.
  const auto& date_time = out.DateTimeSources;
  if (std::all_of(date_time.begin() + 1, date_time.begin() + 9, [](int f) { return f == 0; }))
    steps.dates = false;

  // No plug-in runs twice for a record, and no running total counts it twice.
  BuildRequest request = run_request;
  request.plug_in = nullptr;
  request.parsed_ahead = nullptr;
  if (steps.combinations && request.evaluate) {
    const EvaluatorVariableTable variables = out.EvaluatorVariables;
    MakeGeneratedSources(request, lists, in, record_number, todo, steps, out);
    out.EvaluatorVariables = variables;
  } else {
    MakeGeneratedSources(request, lists, in, record_number, todo, steps, out);
  }
  MakeConversions(conversions, out);
}

}  // namespace vt
