// A large log for the benchmarks: the exchange-like stream (exchange_stream.h)
// over and over with CR LF line ends, as the console's logs hold it, in a
// temporary directory that goes with the object.
#pragma once
#include <cstdint>
#include <string>

namespace bench {

class TBigLog {
 public:
  // Writes at least bytes bytes of whole stream copies as BIG.LOG.
  explicit TBigLog(std::uintmax_t bytes);
  ~TBigLog();
  TBigLog(const TBigLog&) = delete;
  TBigLog& operator=(const TBigLog&) = delete;

  // The log's path; empty when the directory could not be made.
  const std::string& Path() const { return path_; }
  // The directory the log lies in, for other files of the benchmark.
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_, path_;
};

}  // namespace bench
