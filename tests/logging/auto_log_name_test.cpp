/*
 * Checks how the name of the automatic log is built from a configured log name and a date. The
 * directory of the log name is kept, its file part is dropped, and two digits each for year, month
 * and day plus a weekday code take its place. A table covers ordinary names, and a separate test
 * covers the length limit.
 */
#include "logging/auto_log_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  const char* LogName;
  // Year, month, day and weekday, where 0 is Sunday. The table's weekday 13 must give SA, as 13
  // mod 7 is 6.
  platform::CalendarDate Date;
  const char* Expected;
};

// Every weekday code, leading zeros, years of both centuries.
const NameCase kNameCases[] = {
    {"/s12/log/ANY.LOG", {2000, 1, 1, 6}, "/s12/log/000101SA.LOG"},
    {"/s12/log/ANY.LOG", {1996, 5, 21, 2}, "/s12/log/960521TU.LOG"},
    {"/s12/log/ANY.LOG", {2023, 12, 31, 0}, "/s12/log/231231SU.LOG"},
    {"/s12/log/ANY.LOG", {2024, 1, 1, 1}, "/s12/log/240101MO.LOG"},
    {"/s12/log/ANY.LOG", {1999, 9, 8, 3}, "/s12/log/990908WE.LOG"},
    {"/s12/log/ANY.LOG", {2009, 10, 29, 4}, "/s12/log/091029TH.LOG"},
    {"/s12/log/ANY.LOG", {2100, 2, 5, 5}, "/s12/log/000205FR.LOG"},
    {"ANY.LOG", {2000, 1, 1, 6}, "000101SA.LOG"},
    {"logs/", {2000, 1, 1, 6}, "logs/000101SA.LOG"},
    {"../a/b/x", {2000, 1, 1, 6}, "../a/b/000101SA.LOG"},
    {"/s12/log/ANY.LOG", {2000, 1, 1, 13}, "/s12/log/000101SA.LOG"},
};

TEST(AutoLogName, IsTheDateAndWeekdayInTheDirectoryOfTheLogName) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(AutoLogName(c.LogName, c.Date), c.Expected)
        << c.LogName << " " << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
  }
}

TEST(AutoLogName, CutsTheDirectoryWithYearAndMonthTo67Characters) {
  std::string directory = "/" + std::string(68, 'd') + "/";
  // The directory has 70 characters, 74 with "0001". The cut to 67 removes year and month
  // entirely, and the day still follows.
  std::string name = AutoLogName(directory + "ANY.LOG", {2000, 1, 1, 6});
  EXPECT_EQ(name, directory.substr(0, 67) + "01SA.LOG");

  std::string fits = "/" + std::string(61, 'd') + "/";  // 63 characters and YYMM: 67
  EXPECT_EQ(AutoLogName(fits + "ANY.LOG", {2000, 1, 1, 6}), fits + "000101SA.LOG");
}

TEST(DirectoryPart, KeepsEverythingUpToTheLastSlash) {
  EXPECT_EQ(DirectoryPart("/a/b/c.log"), "/a/b/");
  EXPECT_EQ(DirectoryPart("c.log"), "");
  EXPECT_EQ(DirectoryPart(""), "");
  EXPECT_EQ(DirectoryPart("/"), "/");
}

}  // namespace
