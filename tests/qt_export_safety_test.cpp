// SPDX-License-Identifier: GPL-3.0-or-later
// The files the command line writes for the user (--image as PNG, SVG or PDF, --calendar) come
// out whole or not at all, on the real program and the real file system: with the file size
// limit (RLIMIT_FSIZE, set in the child only) cutting the write early or late, the program ends
// with status 2 and a line naming the cause, the file that was there before is byte for byte as
// it was, and no temporary file is left in the folder. A range with no critical day writes no
// calendar and says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using testing::ChildOptions;
using testing::ChildProcess;
using testing::EndedWith;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ExportSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vellanor-export-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* folder : {"out", "config", "home", "runtime"}) {
      fs::create_directories(root_ / folder);
    }
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the program with args; gives its exit status as waitpid does, and its standard error.
  std::optional<int> Run(const std::vector<std::string>& args, std::optional<rlim_t> limit,
                         std::string& said) {
    ChildOptions options;
    options.args = args;
    options.env = {"XDG_CONFIG_HOME=" + (root_ / "config").string(),
                   "HOME=" + (root_ / "home").string(),
                   "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(), "QT_QPA_PLATFORM=offscreen"};
    options.fileSizeLimit = limit;
    ChildProcess child(std::string(VELLANOR_BINARY_DIR) + "vellanor", options);
    const std::optional<int> status = child.Wait();
    said = child.AllText();
    return status;
  }

  fs::path root_;
};

TEST_F(ExportSafety, AFileCutShortByTheSizeLimitIsNeverLeftAndTheOldOneStays) {
  struct Case {
    const char* file;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"chart.svg", {"--image", "", "--birth", "1990-01-05", "--start", "2027-03-01"}},
      {"chart.png", {"--image", "", "--birth", "1990-01-05", "--start", "2027-03-01"}},
      {"chart.pdf", {"--image", "", "--birth", "1990-01-05", "--start", "2027-03-01"}},
      {"days.ics",
       {"--calendar", "", "--birth", "1990-01-05", "--from", "2027-01-01", "--days", "3650"}},
  };
  const std::string previous = "the file that was there before\n";
  for (Case c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path target = root_ / "out" / c.file;
    c.args[1] = target.string();
    // Its whole size, written with no limit, and then the cuts: at the start, and near its end.
    std::string said;
    ASSERT_TRUE(EndedWith(Run(c.args, std::nullopt, said), 0)) << said;
    const auto whole = static_cast<rlim_t>(fs::file_size(target));
    ASSERT_GT(whole, 8192u);
    for (const rlim_t limit : {rlim_t{4096}, whole / 2, whole - 1}) {
      SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(whole));
      WriteAll(target, previous);
      EXPECT_TRUE(EndedWith(Run(c.args, limit, said), 2)) << said;
      EXPECT_NE(said.find("could not be written: the file would be larger than the file size "
                          "limit allows (ulimit -f)"),
                std::string::npos)
          << said;
      EXPECT_EQ(said.find("libpng"), std::string::npos) << said;
      EXPECT_EQ(ReadAll(target), previous);
      EXPECT_EQ(Names(root_ / "out"), std::vector<std::string>{c.file});
    }
    fs::remove(target);
  }
}

TEST_F(ExportSafety, ARangeWithoutACriticalDayWritesNoCalendarAndSaysSo) {
  const fs::path target = root_ / "out" / "days.ics";
  std::string said;
  // 8 and 9 January 2027: no cycle is critical, and no day is a triple day.
  for (const std::string& to : {target.string(), std::string("-")}) {
    EXPECT_TRUE(EndedWith(
        Run({"--calendar", to, "--birth", "1990-01-05", "--from", "2027-01-08", "--days", "2"},
            std::nullopt, said),
        0));
    EXPECT_NE(said.find("no critical day falls in 2027-01-08 to 2027-01-09: no calendar was "
                        "written"),
              std::string::npos)
        << said;
  }
  EXPECT_TRUE(Names(root_ / "out").empty());
}

}  // namespace
}  // namespace vel
