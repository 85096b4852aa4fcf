// A refused dBase choice, whether the click or the run refuses it, leaves the format buttons
// showing the format a run writes, and nothing that dBase output alone offers.
#include <functional>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

TEST_F(FlowTest, ARefusedDbaseChoiceLeavesNoDbaseChoiceBehind) {
  const struct {
    const char* path;
    std::function<void()> refuse;
  } paths[] = {
      // The first field has a source and no width.
      {"click", [&] { Click(window->DbaseOutputButton); }},
      // Chosen while the field passed, then made numeric without decimals.
      {"run",
       [&] {
         Click(window->FieldWidthButton);
         Type("10");
         Press(Qt::Key_Return);
         Click(window->DbaseOutputButton);
         ASSERT_TRUE(window->DbaseOutputButton.Checked());
         EXPECT_TRUE(Widget<QWidget>(window->DbaseLogicButton)->isVisible());
         Click(window->NumericOutputBox);
         view->TickTimers();
         Click(window->OutputButton);
       }},
  };
  Open(testing::kFlowInput);
  const tk::RadioButton* formats[] = {&window->DelimitedOutputButton,
                                      &window->TabDelimitedOutputButton,
                                      &window->SpecialDelimitedOutputButton,
                                      &window->FixedFormatOutputButton,
                                      &window->DbaseOutputButton,
                                      &window->WordPerfect,
                                      &window->XML,
                                      &window->ClipOut};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.path);
    ClickTab(window->OutputConfiguration);
    Click(window->FixedFormatOutputButton);
    ClickRow(window->InputFieldNamesListBox, 0);
    fakes.messages.shown.clear();
    path.refuse();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].caption, "Output Format Alert");
    view->TickTimers();
    std::string checked;
    for (const tk::RadioButton* format : formats) {
      if (Widget<QRadioButton>(*format)->isChecked()) checked += format->Name() + " ";
    }
    EXPECT_EQ(checked, "DelimitedOutputButton ") << "the format a run writes now";
    for (const tk::RadioButton* type : {&window->DbaseDateButton, &window->DbaseLogicButton}) {
      QWidget* button = Widget<QWidget>(*type);
      EXPECT_FALSE(button->isVisible() && button->isEnabled()) << type->Name();
    }
    EXPECT_TRUE(Widget<QWidget>(window->OutputFieldNames)->isEnabled());
  }
}

}  // namespace
}  // namespace vt::gui
