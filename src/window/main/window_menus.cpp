// The window's own commands: help, the log file, the enlarged view, minimising, the splash
// panel and the yellow hint panels.
#include <cstdio>

#include "strings/asctime_text.h"
#include "window/help_topics.h"
#include "window/parse_view.h"

namespace vt {

namespace {

// These are the two scales passed to ScaleWindow, and the binary view's width counted in YardStick
// widths.
constexpr char kScalingCaption[] = "Form scaling";
constexpr int kNormalScale = 500;
constexpr int kLargeScale = 678;
constexpr int kBinaryViewColumns = 55;

}  // namespace

// Every handler captures this, so they are valid only while the window lives. Contents1 goes
// through HelpButton's click, so both run the same help call. A click on the splash labels, the
// image, the panel or the window itself hides the splash.
void TParseView::BindWindowHandlers() {
  PageControl.on_change = [this] { PageControlChange(); };
  PageControlSwitch.on_click = [this] { PageControlSwitchClick(); };
  ListOtherTabs.on_click = [this] { ListOtherTabsClick(); };
  TabListBox.on_click = [this] { TabListBoxClick(); };
  TabListBox.on_exit = [this] { TabListBoxExit(); };
  HelpButton.on_click = [this] { HelpButtonClick(); };
  Contents1.on_click = [this] { HelpButton.Click(); };
  SearchforHelpOn1.on_click = [this] { SearchforHelpOn1Click(); };
  PageHelp.on_click = [this] { PageHelpClick(); };
  ViewLogFile1.on_click = [this] { ViewLogFile1Click(); };
  // This handler names HelpFile(), the file given to SetHelpFile in FormCreate. The menu commands
  // below name HelpFilePath directly.
  on_help_not_shown = [this] { SayNoViewer(HelpFile()); };
  ClearLogFile1.on_click = [this] { ClearLogFile1Click(); };
  Zoom.on_click = [this] { ZoomClick(); };
  Minimise.on_click = [this] { MinimiseClick(); };
  About1.on_click = [this] { About1Click(); };
  LargeHints.on_click = [this] { LargeHints.SetChecked(!LargeHints.Checked()); };
  for (tk::Label* label : {&SplashTitle, &SplashSubtitle, &VersionLabel})
    label->on_click = [this] { SplashClick(); };
  Splash.on_click = [this] { SplashClick(); };
  Image1.on_click = [this] { SplashClick(); };
  on_click = [this] { SplashClick(); };
  InstructionHints.on_click = [this] { InstructionHints.SetVisible(false); };
  LowHint.on_click = [this] { LowHint.SetVisible(false); };
  BindHoverHandlers();
}

// Each help command asks the help service, and when the service reports false, the file is named
// in a note instead.
void TParseView::HelpButtonClick() {
  if (!services().help->Contents(HelpFilePath)) SayNoViewer(HelpFilePath);
}

void TParseView::SearchforHelpOn1Click() {
  if (!services().help->Search(HelpFilePath, "")) SayNoViewer(HelpFilePath);
}

void TParseView::PageHelpClick() {
  if (!services().help->Topic(HelpFilePath, kHelpPageSheet)) SayNoViewer(HelpFilePath);
}

void TParseView::ViewLogFile1Click() {
  if (!services().shell->OpenDocument(LogFilePath)) SayNoViewer(LogFilePath);
}

void TParseView::SayNoViewer(const std::string& path) {
  // A click that shows nothing must not leave the user guessing: the file is named, so that it
  // can be opened by other means.
  services().messages->Show("No program could be started to show " + path, "Viewer Not Started",
                            tk::MessageStyle::kNote, tk::MessagePath::kText);
}

// Mode "w" empties the log, leaving only the clearing line. A log that will not open is passed
// over silently.
void TParseView::ClearLogFile1Click() {
  std::FILE* log = std::fopen(LogFilePath.c_str(), "w");
  if (log == nullptr) return;
  // The time of the clearing itself, not whatever the status bar last showed.
  tk::Clock& clock = *services().clock;
  const std::string text = AscTimeText(clock.Local(clock.Now())) + "Log File Cleared";
  std::fputs(text.c_str(), log);
  std::fclose(log);
}

void TParseView::ZoomClick() {
  tk::Application& app = *services().app;
  if (!Zoom.Checked()) {
    services().messages->Show(
        "Vontrask is designed to be viewed at its normal scaling. This larger scale is provided "
        "for those with visual difficulties, however some screen elements do not scale "
        "proportionally.",
        kScalingCaption, tk::MessageStyle::kNote);
    // Going back passes the two scales the other way round with the smaller window size.
    app.ScaleWindow(kLargeScale, kNormalScale, 0, 0, 860, 640);
    Zoom.SetChecked(true);
  } else {
    services().messages->Show(
        "Vontrask is designed to be viewed at its normal scaling. However some screen elements "
        "do not re-scale proportionally when returning from the enlarged scale.",
        kScalingCaption, tk::MessageStyle::kNote);
    app.ScaleWindow(kNormalScale, kLargeScale, -1, -1, 629, 469);
    Zoom.SetChecked(false);
    // After shrinking, the window returns to the input configuration sheet.
    PageControl.SetActivePage(&InputConfiguration);
  }
  // The binary view's width is worked out again after either change from YardStick's current
  // width. For example, a yardstick 8 pixels wide gives 55 × 8 = 440.
  tk::Bounds view = BinaryViewBox.Geometry();
  view.width = kBinaryViewColumns * YardStick.Geometry().width;
  BinaryViewBox.SetGeometry(view);
}

void TParseView::MinimiseClick() {
  services().app->Minimise();
}

void TParseView::SplashClick() {
  Splash.SetVisible(false);
}

void TParseView::About1Click() {
  Splash.SetVisible(true);
}

}  // namespace vt
