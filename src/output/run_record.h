// Run record: a run's record made whole at a progress point, for the sheets that show it.
#pragma once

#include <cstdint>

#include "input/input_tables.h"
#include "output/output_tables.h"
#include "output/record_builder.h"
#include "parsing/word_lists.h"

namespace vt {

// Of the generated sources in `shown`, those the run's last build left out are made for the
// record it built (numbered `record_number`), with `request` the run's. The record, its field
// values and the run's state stay as they are: no field is built again, the combinations the
// build made (with the plug-in's answers) stand, and an expression is evaluated on a copy of the
// variables, so that no running total counts the record twice. The sources made here that no
// field takes are read by no build of the run.
void CompleteRunSources(const BuildRequest& request, const WordLists& lists, InputTables& in,
                        std::int32_t record_number, const SourceSet& shown, OutputTables& out);

}  // namespace vt
