// A refused dBase choice, by the click or by the run, leaves the format buttons showing the
// format a run writes, and nothing that dBase output alone offers.
#include <functional>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

TEST_F(FlowTest, ARefusedDbaseChoiceLeavesNoDbaseChoiceBehind) {
  const struct {
    const char* by;
    std::function<void()> refuse;
  } ways[] = {
      {"click", [&] { Click(window->DbaseOutputButton); }},  // a source and no width
      {"run",
       [&] {  // chosen while the field passed, then made numeric without decimals
         Click(window->FieldWidthButton);
         Type("10");
         Press(Qt::Key_Return);
         Click(window->DbaseOutputButton);
         ASSERT_TRUE(window->DbaseOutputButton.Checked());
         Click(window->NumericOutputBox);
         view->TickTimers();
         Click(window->OutputButton);
       }},
  };
  Open(testing::kFlowInput);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.by);
    ClickTab(window->OutputConfiguration);
    Click(window->FixedFormatOutputButton);
    ClickRow(window->InputFieldNamesListBox, 0);
    fakes.messages.shown.clear();
    way.refuse();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].caption, "Output Format Alert");
    view->TickTimers();
    tk::RadioButton* delimited = &window->DelimitedOutputButton;
    for (const tk::RadioButton* format :
         {delimited, &window->FixedFormatOutputButton, &window->DbaseOutputButton})
      EXPECT_EQ(Widget<QRadioButton>(*format)->isChecked(), format == delimited) << format->Name();
    for (const tk::RadioButton* type : {&window->DbaseDateButton, &window->DbaseLogicButton}) {
      QWidget* button = Widget<QWidget>(*type);
      EXPECT_FALSE(button->isVisible() && button->isEnabled()) << type->Name();
    }
    EXPECT_TRUE(Widget<QWidget>(window->OutputFieldNames)->isEnabled());
  }
}

}  // namespace
}  // namespace vt::gui
