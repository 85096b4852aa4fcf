// Parser controls: captions and starting states.
#include "window/controls/parser_controls.h"

#include <string>

namespace vt {

// Sets captions, hints and list items for the parser sheets' controls and sizes the two gender
// lists.
ParserControls::ParserControls(tk::Window& window, const ParserSheets& sheets)
    : w_(window), s_(sheets) {
  DBVer.SetCaption("DBF Y2K header (see help)");
  StripAccents.SetCaption("Strip Accents");
  InterLeaf.Add("1 stream");
  // Item k reads k + 1 streams: item 0 is "1 stream" and item 31 is "32 streams", so the list has
  // 32 items.
  for (int n = 2; n <= 32; ++n) InterLeaf.Add(std::to_string(n) + " streams");
  InterLeaf.SetHint(
      "Interleaves output into multiple sequences for mailmerging several items per page");
  CityInStreet.SetCaption("City, State, Zip");
  GenderFromTitle.SetCaption("Infer Gender 1 from Information in Name tab instead of input field");
  AddedNamesGroup.SetCaption("Added First Names");
  AddedMale.SetCaption("M");
  AddedFemale.SetCaption("F");
  AddedAmbig.SetCaption("?");
  AddedGenderAdd.SetCaption("Add");
  AddedNameLabel.SetCaption("First name");
  TestNameHeading.SetCaption("Test a first name");
  // A row for each of Gender 1, 2 and 3.
  for (tk::ListBox* list : {&GenderNames, &GenderValues})
    list->SetGeometry({0, 0, 120, 3 * 15 + 4});
  AddedGenderDelete.SetCaption("Delete");
}

}  // namespace vt
