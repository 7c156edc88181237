// The file viewer on a 100 MB log, each against a standard tool on the same
// file in the same iteration: the temporary copy of 256-byte line records
// against `cp` of the log, and a search through the copy for a text that is
// not there (so the whole copy is read) against `grep -F` on the log, with
// and without case. Each benchmark's time is the viewer's; the counter
// times_peer is the viewer's time over the tool's. BM_WriteRecordBytes
// shows what writing the copy's bytes alone costs on this machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/big_log.h"
#include "reference/line_records.h"
#include "reference/record_search.h"
#include "reference/text_lines.h"
#include "tv/editor_search.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLogBytes = 100ull * 1024 * 1024;
constexpr char kAbsent[] = "ALARM 4711 ON UNIT 99";

const bench::TBigLog& SharedLog() {
  static const bench::TBigLog log(kLogBytes);
  return log;
}

// The viewer's copy of the shared log, made once for the searches; null
// when it could not be made.
const TLineRecords* SharedCopy() {
  static TLineRecords records;
  static const bool made = [] {
    TTextLines source(SharedLog().Path());
    return records.Create(SharedLog().Dir() + "/$TXTTMP$.$0", source, 0) ==
           TLineRecords::TResult::Done;
  }();
  return made ? &records : nullptr;
}

// Runs a program with its output to /dev/null and waits; its exit status.
int Run(std::initializer_list<std::string> args) {
  std::vector<std::string> held(args);
  std::vector<char*> argv;
  for (std::string& a : held) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// One iteration: reset (untimed), the viewer's step, then the tool's; the
// times go into the benchmark (the viewer's) and into the sums for the ratio.
template <class Reset, class Viewer, class Peer>
void AgainstPeer(benchmark::State& state, Reset reset, Viewer viewer, Peer peer) {
  if (SharedLog().Path().empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    reset();
    Clock::time_point t = Clock::now();
    if (!viewer()) state.SkipWithError("the viewer's step failed");
    double v = Seconds(t);
    t = Clock::now();
    if (!peer()) state.SkipWithError("the tool failed");
    double p = Seconds(t);
    state.SetIterationTime(v);
    ours += v;
    theirs += p;
  }
  state.counters["times_peer"] = theirs > 0 ? ours / theirs : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(SharedLog().Path())));
}

void BM_ViewerCopyVsCp(benchmark::State& state) {
  const std::string ours = SharedLog().Dir() + "/$TXTTMP$.$1",
                    theirs = SharedLog().Dir() + "/CP.LOG";
  TLineRecords copy;
  // Both copies go before the next iteration: a viewer's copy goes when its
  // window closes, not while the next one is made.
  auto reset = [&] {
    copy.Delete();
    fs::remove(theirs);
  };
  AgainstPeer(
      state, reset,
      [&] {
        TTextLines source(SharedLog().Path());
        bool ok = copy.Create(ours, source, 0) == TLineRecords::TResult::Done;
        state.counters["lines"] = static_cast<double>(copy.LineCount);
        return ok;
      },
      [&] {
        return Run({"cp", SharedLog().Path(), theirs}) == 0;
      });
  reset();
}

// The floor under the viewer's copy: writing as many bytes as its records
// take (LineCount * 256) into a fresh file in blocks of 1 MB, nothing else.
void BM_WriteRecordBytes(benchmark::State& state) {
  const TLineRecords* copy = SharedCopy();
  if (copy == nullptr) {
    state.SkipWithError("the viewer's copy cannot be made");
    return;
  }
  const std::string path = SharedLog().Dir() + "/RECORDS.BIN";
  const auto total = static_cast<std::size_t>(copy->LineCount) * kLineRecordSize;
  std::vector<char> block(1 << 20, 'x');
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(path);
    state.ResumeTiming();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (std::size_t done = 0; fd >= 0 && done < total;) {
      ssize_t n = ::write(fd, block.data(), std::min(block.size(), total - done));
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (fd >= 0) ::close(fd);
  }
  fs::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}

template <bool CaseSensitive>
void ViewerFindVsGrep(benchmark::State& state) {
  const TLineRecords* copy = SharedCopy();
  if (copy == nullptr) {
    state.SkipWithError("the viewer's copy cannot be made");
    return;
  }
  const std::uint16_t options = CaseSensitive ? efCaseSensitive : 0;
  AgainstPeer(
      state, [] {},
      [&] {
        TRecordMatch match;
        return SearchRecords(
                   *copy, 0, kAbsent, options, [](std::int64_t) { return true; }, match) ==
               TSearchOutcome::NotFound;
      },
      [&] {
        // grep ends with 1 when no line matches.
        return CaseSensitive ? Run({"grep", "-F", kAbsent, SharedLog().Path()}) == 1
                             : Run({"grep", "-F", "-i", kAbsent, SharedLog().Path()}) == 1;
      });
}

void BM_ViewerFindVsGrep(benchmark::State& state) { ViewerFindVsGrep<true>(state); }
void BM_ViewerFindNoCaseVsGrepI(benchmark::State& state) { ViewerFindVsGrep<false>(state); }

BENCHMARK(BM_ViewerCopyVsCp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_WriteRecordBytes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewerFindVsGrep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ViewerFindNoCaseVsGrepI)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
