#include "savers/screen_saver.h"

#include <algorithm>
#include <utility>

#include "core/commands.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "savers/banner_font.h"
#include "savers/text_cells.h"
#include "tv/program.h"
#include "tv/screen.h"

namespace {

constexpr std::int32_t kSecondsPerDay = 86400;
constexpr std::uint8_t kClearAttr = 0x07;
// random(4) of the random choice: Chaotic, Ant, Blank, Life.
constexpr std::uint16_t kRandomKinds[4] = {cmChaoticSaver, cmAntSaver, cmBlankSaver, cmLifeSaver};
// The terminal's last column: the screen is never narrower than 80 columns,
// a terminal may be.
int CornerColumn() {
  int columns = TScreen::ScreenWidth;
  if (TScreen::Device() != nullptr) columns = std::min(columns, TScreen::Device()->Columns());
  return columns - 1;
}

}  // namespace

std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t now) {
  std::int32_t elapsed = now - start;
  // Start 86390 and now 10 give -86380, and adding a day makes it 20 seconds.
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

TScreenSaver::TScreenSaver(TRandom& random, std::function<bool(std::uint16_t)> switchMode)
    : random_(random), switchMode_(std::move(switchMode)) {}

TScreenSaver::~TScreenSaver() { TScreen::ViewsHeld = false; }

void TScreenSaver::NoteEvent(TEvent& event) {
  if (event.what == evNothing) {
    if (SaverState == 0) SaverState = 1;
    return;
  }
  if (SaverState == 3 && (event.what == evKeyDown || event.what == evMouseDown))
    event.what = evNothing;
  if (SaverState == 1 || SaverState == 2)
    SaverState = 0;
  else if (SaverState == 3)
    SaverState = 4;
}

int TScreenSaver::StepTimeout() const {
  if (SaverState >= 3) return kStepMillis;
  if (SaverState == 2 && Config.SaverChoice != cmNoSaver) return kCountdownMillis;
  return -1;
}

void TScreenSaver::Step(std::int32_t nowSeconds, TPoint mouse) {
  switch (SaverState) {
    case 0:
      break;
    case 1:
      SaverStartTime = nowSeconds;
      SaverState = 2;
      break;
    case 2:
      if (Config.SaverChoice != cmNoSaver && Due(nowSeconds, mouse)) Start();
      break;
    case 3:
      StepRunning();
      break;
    case 4:
      Stop();
      break;
    default:
      SaverState = 0;
      break;
  }
}

bool TScreenSaver::Due(std::int32_t nowSeconds, TPoint mouse) const {
  std::int32_t elapsed = ElapsedSeconds(SaverStartTime, nowSeconds);
  bool inCorner = mouse.x == CornerColumn() && mouse.y == 0;
  return elapsed > kQuietSeconds || (inCorner && elapsed > kCornerSeconds);
}

void TScreenSaver::Start() {
  SaverKind = Config.SaverChoice;
  if (SaverKind == cmRandomSaver) SaverKind = kRandomKinds[random_.Random(4)];
  SaverState = 3;
  // Nothing draws over the saver: a status line rebuilt by a batch WAIT,
  // received text, a box shown meanwhile. Its end redraws everything.
  TScreen::ViewsHeld = true;
  SavedScreenMode = TScreen::ScreenMode;
  if (SaverKind == cmLifeSaver) {
    switchMode_(kLifeMode);
    Life = TLifeSaver::Create(text_cells::Columns(), text_cells::Rows());
    // Without the memory for the grid the screen stays blank.
    if (Life == nullptr)
      SaverKind = cmBlankSaver;
    else
      Life->Seed(random_);
  }
  // The terminal shows the bright backgrounds at all times: attribute bit 7
  // needs no switching here, and the mouse pointer is the terminal's own.
  text_cells::Clear(kClearAttr);
  if (SaverKind == cmChaoticSaver) TChaoticSaver::WriteBanner(BannerStartRow(text_cells::Rows()));
  if (Life != nullptr) {
    Life->LifeCur = 0;
    Life->LifeNext = 1;
    Life->LifeAttr = 0x70;
  }
  TScreen::CursorOff = true;
  Chaotic.StartColours();
  if (SaverKind == cmAntSaver) Ant.Start(text_cells::Columns(), text_cells::Rows(), random_);
}

void TScreenSaver::StepRunning() {
  switch (SaverKind) {
    case cmChaoticSaver:
      Chaotic.Step(random_);
      break;
    case cmLifeSaver:
      if (Life != nullptr) Life->Step(random_);
      break;
    case cmAntSaver:
      Ant.Step(random_);
      break;
    default:
      break;
  }
}

void TScreenSaver::End() {
  if (SaverState == 3 || SaverState == 4) Stop();
}

void TScreenSaver::Stop() {
  TScreen::ViewsHeld = false;
  Life.reset();
  if (SaverKind == cmAntSaver) {
    Ant.Stop();
    switchMode_(kTextMode);
  }
  if (TScreen::ScreenMode != SavedScreenMode) switchMode_(SavedScreenMode);
  SaverState = 0;
  TScreen::CursorOff = false;
  if (TProgram::Application != nullptr) TProgram::Application->Redraw();
}
