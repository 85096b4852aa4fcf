// The Qt window at its start size (offscreen), with an input open: a sheet change and a record
// step, each brought into the widgets and drawn. One frame is 16 ms. The last argument is 0 for
// what the window does (the event loop lays out and paints what changed), 1 for a repaint of the
// whole window as well (the worst case).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gui/main_view.h"
#include "toolkit/services/headless_services.h"
#include "window/parse_view.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "window_view_bench";
  static char* argv[] = {name, nullptr};
  return *new QApplication(argc, argv);  // lives as long as the process
}

// The window over a comma-delimited file of `records` records of five fields, as a user starts it.
class OpenWindow {
 public:
  explicit OpenWindow(int records)
      : dir_(fs::temp_directory_path() / ("vontrask-view-bench-" + std::to_string(::getpid()))),
        headless_(in_, out_, err_) {
    App();
    fs::create_directories(dir_ / "program");
    fs::create_directories(dir_ / "settings");
    const fs::path csv = dir_ / "input.csv";
    {
      std::ofstream out(csv, std::ios::binary);
      for (int i = 0; i < records; ++i) {
        out << "\"Name " << i << "\",\"" << i % 977 << " Main St\",\"Toronto ON\",ZZ," << i
            << "\r\n";
      }
    }
    window = std::make_unique<vt::TParseView>(headless_.services,
                                              std::vector<std::string>{csv.string()});
    window->ProgramDirOverride = (dir_ / "program").string();
    window->SettingsDirOverride = (dir_ / "settings").string();
    tk::Fire(window->on_create);
    view = std::make_unique<vt::gui::MainView>(*window);
    view->show();
    tk::Fire(window->on_show);
    Draw();
  }
  ~OpenWindow() {
    view.reset();
    tk::Fire(window->on_destroy);
    window.reset();
    fs::remove_all(dir_);
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;

  // What follows a user's act: the widgets brought in step, the window drawn.
  void Draw(bool whole = false) {
    view->Sync();
    if (whole) view->repaint();
    QApplication::processEvents();
  }

  std::unique_ptr<vt::TParseView> window;
  std::unique_ptr<vt::gui::MainView> view;

 private:
  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  tk::HeadlessServices headless_;
};

// A change to the sheet of the given place among the tabs, from the sheet before it.
void BM_Window_SheetChange(benchmark::State& state) {
  OpenWindow open(1000);
  std::vector<tk::TabSheet*> sheets;
  for (tk::TabSheet* sheet : open.window->PageControl.Sheets()) {
    if (sheet->TabVisible() && sheet->Enabled()) sheets.push_back(sheet);
  }
  const auto to = static_cast<std::size_t>(state.range(0));
  if (to >= sheets.size()) {
    state.SkipWithError("no such sheet");
    return;
  }
  tk::TabSheet* from = sheets[to == 0 ? 1 : to - 1];
  for (auto _ : state) {
    state.PauseTiming();
    open.window->PageControl.UserSelectPage(from);
    open.Draw();
    state.ResumeTiming();
    open.window->PageControl.UserSelectPage(sheets[to]);
    open.Draw(state.range(1) != 0);
  }
  state.SetLabel(sheets[to]->Caption());
}
BENCHMARK(BM_Window_SheetChange)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// On the Input sheet (0) and on the Output sheet (1), which builds the output record too.
void BM_Window_NextRecord(benchmark::State& state) {
  OpenWindow open(200000);
  vt::TParseView& window = *open.window;
  window.PageControl.UserSelectPage(state.range(0) == 0 ? &window.InputConfiguration
                                                        : &window.OutputConfiguration);
  open.Draw();
  for (auto _ : state) {
    window.NextButton.UserClick();
    open.Draw(state.range(1) != 0);
  }
  if (window.RecordNumber <= 1) state.SkipWithError("Next read no record");
}
BENCHMARK(BM_Window_NextRecord)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
