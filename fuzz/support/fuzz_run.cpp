// Fuzz run: the preview and the conversion run with its append and interleave steps.
#include "support/fuzz_run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "input/readers/readers.h"
#include "output/record_builder.h"
#include "output/run/existing_output.h"
#include "output/run/interleave.h"
#include "output/writers/writers.h"
#include "strings/fixed_text.h"
#include "support/fuzz_files.h"

namespace vt::fuzz {

// Reads at most one record from the rewound input and cuts it into fields. It sets the field total
// from the cut counts, then builds the output record once through a layout writer. It rewinds
// again at the end, so a later conversion starts from the first record.
void PreviewFirstRecord(SetUp& s, const RunPlan& plan) {
  const std::unique_ptr<RecordReader> reader = ReaderFor(plan.input).make(plan.reader);
  reader->Rewind(s.in);
  // Cut runs only when Read found a record; on an empty input the field total comes from whatever
  // cut counts already stand.
  if (reader->Read(s.in)) reader->Cut(s.in);
  s.in.InputFieldTotal = s.in.CountedFields(s.in.CutCountSum());
  const std::unique_ptr<RecordWriter> layout =
      MakeRecordLayout(plan.format, &s.out, TextOf(s.staging.OutputSpecialDelimiterText));
  // A copy, so the plan's request is left as it was; its writer pointer is valid only while
  // `layout` lives.
  BuildRequest request = plan.build;
  request.writer = layout.get();
  BuildOutputRecord(request, s.words, s.in, s.out);
  reader->Rewind(s.in);
}

// The plan is taken by value, so the append, probe and writer settings made here stay local to
// this run.
RunResult RunConversion(SetUp& s, RunPlan plan, const RunOutput& output) {
  const std::string path = ScratchPath("output");
  // Clears a file left by an earlier run. Only an append run writes prior content back before
  // probing.
  std::remove(path.c_str());
  // For these two formats an append opens the file for update ("r+b") rather than for writing at
  // the end ("ab"), so the writer can reach bytes before the end.
  const bool rewrites = plan.format == OutputFormat::kDbase || plan.format == OutputFormat::kXml;
  if (output.append) WriteScratch(path, output.existing);
  plan.existing = ProbeExistingOutput(path, plan.format, output.append);
  // Without a requested append that the probe accepts, the file is opened "wb" and truncated.
  plan.append = output.append && AppendsInPlace(plan.existing, plan.format);
  if (plan.append && plan.format == OutputFormat::kXml) {
    plan.writer.xml_table = plan.existing.xml_table;
    // An XML append takes the existing table name, and the existing record name only when the
    // probe found one; otherwise the plan's own record name stays.
    if (!plan.existing.xml_record.empty()) plan.writer.xml_record = plan.existing.xml_record;
  }
  plan.writer.base_count = plan.existing.dbase_count;
  std::FILE* file = std::fopen(path.c_str(), plan.append ? (rewrites ? "r+b" : "ab") : "wb");
  // With no file to write to, the run cannot go on, so the process stops here.
  if (file == nullptr) std::abort();
  RunObserver observer;
  const RunResult run = Convert(plan, s.in, s.out, s.words, file, observer);
  // Interleaving follows only a successful run with two or more streams. Its result is dropped,
  // and the run's result is returned either way.
  if (!run.ok || plan.writer.streams <= 1) return run;
  (void)InterleaveFile(path, ScratchPath("interleaved"),
                       InterleaveLayoutOf(plan, run, s.out.RecordTerminator));
  return run;
}

}  // namespace vt::fuzz
