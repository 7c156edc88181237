// TScreenSaver: the idle cycle's screen saver. GetEvent and the receive
// step note activity in SaverState; each idle step advances the state:
// 1 records when the quiet period began, 2 starts the chosen saver after
// 300 s (2 s with the mouse in the terminal's top right corner), 3 draws one
// step of it, 4 removes it and redraws the application. While a saver is on
// the screen it covers the whole terminal and no view draws over it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "savers/ant_saver.h"
#include "savers/chaotic_saver.h"
#include "savers/life_saver.h"
#include "savers/saver_random.h"
#include "tv/event.h"

class TScreenSaver {
 public:
  static constexpr std::int32_t kQuietSeconds = 300;
  static constexpr std::int32_t kCornerSeconds = 2;
  static constexpr std::uint16_t kLifeMode = 0x0103;  // 80 columns, the 8 x 8 font
  static constexpr std::uint16_t kTextMode = 0x0003;
  // How often a running saver is stepped.
  static constexpr int kStepMillis = 20;
  // How often the countdown looks whether the quiet period is over.
  static constexpr int kCountdownMillis = 1000;

  // switchMode: the console's switch of the screen mode, which fits the
  // windows to it; true when the mode is in force afterwards.
  TScreenSaver(TRandom& random, std::function<bool(std::uint16_t)> switchMode);
  ~TScreenSaver();

  // After the framework's GetEvent: an event is activity (a key press or a
  // mouse press that ends a running saver is cleared, so it does nothing
  // else); no event starts a quiet period.
  static void NoteEvent(TEvent& event);
  // The idle step at nowSeconds (seconds of day), the mouse at mouse.
  void Step(std::int32_t nowSeconds, TPoint mouse);
  // A saver on the screen, or one asked to stop, goes at once and the
  // application is redrawn (the terminal changed size or came back after a
  // stop: the console is to be seen again). Otherwise nothing happens.
  void End();
  // Milliseconds until the next step is due: kStepMillis while a saver
  // runs or is to stop, kCountdownMillis while a chosen saver counts down
  // (so that it starts without other work waking the loop), -1 otherwise.
  int StepTimeout() const;

  std::int32_t SaverStartTime = 0;
  std::uint16_t SaverKind = 0;
  std::uint16_t SavedScreenMode = 0;

  TChaoticSaver Chaotic;
  std::unique_ptr<TLifeSaver> Life;
  TAntSaver Ant;

 private:
  bool Due(std::int32_t nowSeconds, TPoint mouse) const;
  void Start();
  void StepRunning();
  void Stop();

  TRandom& random_;
  std::function<bool(std::uint16_t)> switchMode_;
};

// Seconds from start to now, taking a now before start as the next day's.
std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t now);
