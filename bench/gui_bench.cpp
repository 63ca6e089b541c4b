// "Do !" of the main window on 10,000 characters of Thai, driven through the
// window's own handler, offscreen, with the shipped word lists (read afresh at
// every press, as the window does).
//
//   DoButton/handler  ThaiPage::ConvertThai alone: read the lists, convert, fill the five fields
//   DoButton/painted  the same, then the events it queued (the fields repainted)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_inputs.h"
#include "shell/gui/desktop.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/main_window.h"
#include "shell/gui/output_field.h"
#include "shell/gui/thai_page.h"

namespace quorvel::bench {
namespace {

const std::filesystem::path kData = QUORVEL_SOURCE_DATA_DIR;
constexpr size_t kLetters = 10'000;

// Counts the boxes instead of showing them: a box in a benchmark is an error.
class SilentDesktop final : public Desktop {
 public:
  void Warning(QWidget*, const QString&) override { ++boxes; }
  void Error(QWidget*, const QString&) override { ++boxes; }
  bool Question(QWidget*, const QString&) override { return ++boxes, false; }
  void Open(const QUrl&) override {}
  int boxes = 0;
};

struct Window {
  QTemporaryDir systemFolder;
  SilentDesktop desktop;
  std::unique_ptr<MainWindow> frame;
  EditField* input = nullptr;
  OutputField* syllables = nullptr;
  std::vector<OutputField*> outputs;  // the five fields "Do !" fills
};

// Made by main() once the application exists, and closed before it goes.
std::unique_ptr<Window> OpenWindow() {
  auto w = std::make_unique<Window>();
  w->frame = std::make_unique<MainWindow>(AppFolders{kData, w->systemFolder.path().toStdString()},
                                        w->desktop);
  w->frame->show();
  QApplication::processEvents();
  const ThaiPage& page = w->frame->Thai();
  w->input = page.Input();
  w->syllables = page.Syllables();
  w->outputs = {page.Syllables(), page.Phonetic(), page.Katakana(), page.RuleNumbers(),
                page.Presegmented()};
  // Running text cut to exactly kLetters letters.
  const ThaiCorpus corpus = MakeThaiCorpus(kData / "tdata");
  Text text = MakeThaiText(corpus, 3 * kLetters + 64, 11);
  text.resize(kLetters);
  if (text.back() == u' ') text.back() = u'ก';
  w->input->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  return w;
}

Window* theWindow = nullptr;

void BM_DoButton(benchmark::State& state) {
  const bool painted = state.range(0) != 0;
  Window& w = *theWindow;
  for (auto _ : state) {
    state.PauseTiming();
    // Every field starts empty, so the press gives each one new text.
    for (OutputField* field : w.outputs) field->setText({});
    if (painted) QApplication::processEvents();
    state.ResumeTiming();
    w.frame->Thai().ConvertThai();
    if (painted) QApplication::processEvents();
  }
  if (w.desktop.boxes != 0 || w.syllables->text().isEmpty())
    state.SkipWithError("the press showed a box or converted nothing");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLetters));
  state.SetLabel(painted ? "handler + repaint" : "handler");
}
BENCHMARK(BM_DoButton)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<quorvel::bench::Window> window = quorvel::bench::OpenWindow();
  quorvel::bench::theWindow = window.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
