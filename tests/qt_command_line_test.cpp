// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user meets it: the built program run as a child process, with the
// environment a shell would give it (locales, no runtime folder, no display), its standard
// output and standard error read back, and the files it leaves in its own folder checked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/command_output.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using testing::ChildOptions;
using testing::ChildProcess;
using testing::EndedWith;
using testing::Lines;

const std::string kProgram = std::string(VELLANOR_BINARY_DIR) + "vellanor";

// Every variable that picks a locale: a run sets the one it tests and has the others taken away.
const std::vector<std::string> kLocaleVariables = {"LANG",     "LANGUAGE",   "LC_ALL",
                                                   "LC_CTYPE", "LC_NUMERIC", "LC_MONETARY",
                                                   "LC_TIME",  "LC_COLLATE", "LC_MESSAGES"};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A folder of the test's own, removed when it goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "vellanor-command-line-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& Path() const { return path_; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct Finished {
  std::optional<int> status;
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

// Runs program with args in folder; standard output goes into a file there and is read back.
Finished RunIn(const std::string& program, const TemporaryFolder& folder,
               const std::vector<std::string>& args, ChildOptions options = {}) {
  const fs::path outputFile = folder.Path() / ".standard-output";
  const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  options.args = args;
  options.folder = folder.Path().string();
  options.stdoutFd = out;
  Finished finished;
  {
    ChildProcess child(program, options);
    finished.status = child.Wait();
    finished.err = child.AllText();
  }
  close(out);
  finished.out = ReadAll(outputFile);
  fs::remove(outputFile);
  return finished;
}

// The program's home and configuration in the folder, so that no run reads or writes the
// user's own settings.
ChildOptions OwnHome(const TemporaryFolder& folder) {
  ChildOptions options;
  options.env = {"HOME=" + folder.Path().string(),
                 "XDG_CONFIG_HOME=" + (folder.Path() / ".config").string()};
  return options;
}

// --- Numbers in the data never follow the locale ----------------------------------------------

// Locales built for the test, as a user's system has them, in a folder of their own (LOCPATH).
class DataInLocales : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    locales_ = new TemporaryFolder;
    for (const char* locale : {"de_DE", "fr_FR", "tr_TR"}) {
      const std::string target = (locales_->Path() / (std::string(locale) + ".UTF-8")).string();
      ChildOptions options;
      options.args = {"-i", locale, "-f", "UTF-8", target};
      ChildProcess localedef("/usr/bin/localedef", options);
      localedef.Wait();
      built_[locale] = fs::exists(fs::path(target) / "LC_NUMERIC");
    }
  }
  static void TearDownTestSuite() {
    delete locales_;
    locales_ = nullptr;
  }

  // A run with only variable=locale choosing the locale, from the test's locales.
  static ChildOptions InLocale(const TemporaryFolder& home, const std::string& variable,
                               const std::string& locale) {
    ChildOptions options = OwnHome(home);
    options.env.push_back("LOCPATH=" + locales_->Path().string());
    options.env.push_back(variable + "=" + locale);
    for (const std::string& name : kLocaleVariables) {
      if (name != variable) options.unset.push_back(name);
    }
    return options;
  }

  static inline TemporaryFolder* locales_ = nullptr;
  static inline std::map<std::string, bool> built_;
};

TEST_F(DataInLocales, NumbersKeepTheDecimalPointWhateverTheLocale) {
  TemporaryFolder home;
  const std::vector<std::string> chart = {"--chart",    "--birth", "1990-01-05", "--start",
                                          "2027-03-01", "--days",  "400"};
  auto withFormat = [&chart](const char* format) {
    std::vector<std::string> args = chart;
    args.insert(args.end(), {"--format", format});
    return args;
  };
  const Finished csvInC = RunIn(kProgram, home, withFormat("csv"), InLocale(home, "LC_ALL", "C"));
  const Finished jsonInC = RunIn(kProgram, home, withFormat("json"), InLocale(home, "LC_ALL", "C"));
  ASSERT_TRUE(EndedWith(csvInC.status, 0)) << csvInC.err;
  ASSERT_TRUE(EndedWith(jsonInC.status, 0)) << jsonInC.err;
  // The reference itself: a decimal point in the values, and a JSON document.
  ASSERT_NE(csvInC.out.find(",-5.40,"), std::string::npos) << csvInC.out.substr(0, 400);
  ASSERT_NE(jsonInC.out.find("\"value\": -5.40,"), std::string::npos);

  const struct {
    const char* locale;
    const char* variable;
  } cases[] = {
      {"de_DE.UTF-8", "LANG"}, {"de_DE.UTF-8", "LC_ALL"}, {"de_DE.UTF-8", "LC_NUMERIC"},
      {"fr_FR.UTF-8", "LANG"}, {"fr_FR.UTF-8", "LC_ALL"}, {"fr_FR.UTF-8", "LC_NUMERIC"},
      {"tr_TR.UTF-8", "LANG"}, {"tr_TR.UTF-8", "LC_ALL"}, {"tr_TR.UTF-8", "LC_NUMERIC"},
      {"C", "LANG"},           {"C", "LC_NUMERIC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + "=" + c.locale);
    const std::string language = std::string(c.locale).substr(0, 5);
    if (language != "C") {
      ASSERT_TRUE(built_[language])
          << "localedef could not build " << language << " (it needs Debian's locales package)";
      // The locale is in force for a child started so: it writes numbers with a comma.
      ChildOptions options = InLocale(home, c.variable, c.locale);
      options.args = {"-k", "decimal_point"};
      options.watchOutput = true;
      ChildProcess locale("/usr/bin/locale", options);
      ASSERT_TRUE(EndedWith(locale.Wait(), 0));
      ASSERT_EQ(locale.AllText(), "decimal_point=\",\"\n");
    }
    const Finished csv =
        RunIn(kProgram, home, withFormat("csv"), InLocale(home, c.variable, c.locale));
    ASSERT_TRUE(EndedWith(csv.status, 0)) << csv.err;
    const std::vector<std::string> rows = Split(csv.out, "\r\n");
    ASSERT_EQ(rows.size(), 402u);  // the header, 400 days, and the empty text after the last
    const auto fields = std::count(rows[0].begin(), rows[0].end(), ',') + 1;
    EXPECT_EQ(fields, 16);
    for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
      ASSERT_EQ(std::count(rows[r].begin(), rows[r].end(), ',') + 1, fields) << rows[r];
    }
    EXPECT_EQ(csv.out, csvInC.out);

    const Finished json =
        RunIn(kProgram, home, withFormat("json"), InLocale(home, c.variable, c.locale));
    ASSERT_TRUE(EndedWith(json.status, 0)) << json.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset;
    const QJsonArray days = document.object().value("days").toArray();
    ASSERT_EQ(days.size(), 400);
    EXPECT_DOUBLE_EQ(days[0].toObject().value("physical").toObject().value("value").toDouble(),
                     -5.40);
    EXPECT_EQ(json.out, jsonInC.out);
  }
}

// --- Bad arguments: one line that names the cause, status 2, nothing written --------------------

TEST(CommandLineArguments, BadArgumentsAreSaidInOneLineAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    std::string message;  // the whole first line of standard error
  } cases[] = {
      // An option's name is never taken as the value of the option before it.
      {{"--calendar", "--birth"}, "vellanor: --calendar needs a value"},
      {{"--calendar", "--birth", "1990-01-05"}, "vellanor: --calendar needs a value"},
      {{"--chart", "--birth", "--start", "2027-03-01"}, "vellanor: --birth needs a value"},
      {{"--image", "-h"}, "vellanor: --image needs a value"},
      // Every option given twice is refused alike.
      {{"--chart", "--chart"}, "vellanor: --chart is given twice"},
      {{"--version", "--version"}, "vellanor: --version is given twice"},
      {{"--help", "-h"}, "vellanor: --help is given twice"},
      {{"--chart", "--birth=1990-01-05", "--birth", "1990-01-05"},
       "vellanor: --birth is given twice"},
      // A marked day before the birth date, in a window moved back to end on the last day.
      {{"--image", "chart.png", "--birth", "2200-12-20", "--start", "2200-12-25", "--marked",
        "2200-11-15"},
       "vellanor: --marked 2200-11-15 lies outside the chart's window from the birth date on, "
       "2200-12-20 to 2200-12-31"},
      // A name that is not UTF-8 is refused for a picture as for a calendar, and said escaped.
      {{"--image", "chart\xff.png", "--birth", "1990-01-05"},
       "vellanor: --image 'chart\\xff.png' could not be written: the name is not valid UTF-8 text, "
       "and Vellanor writes files only under the name given"},
      {{"--calendar", "critical\xff.ics", "--birth", "1990-01-05"},
       "vellanor: --calendar 'critical\\xff.ics' could not be written: the name is not valid UTF-8 "
       "text, and Vellanor writes files only under the name given"},
      // Control characters in a name are shown, not sent to the terminal.
      {{"--calendar", "no\x1b[2Jsuch\nfolder/critical.ics", "--birth", "1990-01-05"},
       "vellanor: --calendar 'no\\x1b[2Jsuch\\nfolder/critical.ics' could not be written: there "
       "is no folder no\\x1b[2Jsuch\\nfolder"},
      // A picture, like a calendar, goes only into a folder that is there.
      {{"--image", "no\x1b[2Jsuch/chart.png", "--birth", "1990-01-05"},
       "vellanor: --image 'no\\x1b[2Jsuch/chart.png' could not be written: there is no folder "
       "no\\x1b[2Jsuch"},
      {{"--chart\t--birth"}, "vellanor: unknown option '--chart\\t--birth'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TemporaryFolder folder;
    const Finished run = RunIn(kProgram, folder, c.args, OwnHome(folder));
    EXPECT_TRUE(EndedWith(run.status, 2));
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.message);
    EXPECT_EQ(lines.back(), "Try 'vellanor --help' for more.");
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    // Nothing was made: no file named after an option, no picture, no calendar.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
  }
}

// An output that cannot be written where it is named says the true cause: a file where a
// folder is named, a folder that is there but takes no new file, a FIFO (never opened, so the
// run ends at once) or a file of two names, for a picture and a calendar alike. Nothing there is
// replaced or added, and the status is 2.
TEST(CommandLineArguments, AnOutputThatCannotBeWrittenSaysTheTrueCauseAndChangesNothing) {
  const struct {
    std::vector<std::string> args;
    std::string said;  // what follows "could not be written: " in the first line
  } cases[] = {
      {{"--image", "keep.png/chart.png"}, "keep.png is a file, not a folder"},
      {{"--calendar", "keep.png/sub/critical.ics"}, "keep.png is a file, not a folder"},
      {{"--image", "/proc/chart.png"}, "the folder /proc does not allow new files"},
      {{"--image", "pipe.png"},
       "it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left "
       "it as it is"},
      {{"--calendar", "pipe.ics"},
       "it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left "
       "it as it is"},
      {{"--image", "linked.png"},
       "the file has 2 names (hard links), and written anew under this one it would part from the "
       "others: Vellanor left it as it is (choose another name, or remove the other names first)"},
      {{"--calendar", "linked.ics"},
       "the file has 2 names (hard links), and written anew under this one it would part from the "
       "others: Vellanor left it as it is (choose another name, or remove the other names first)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    TemporaryFolder folder;
    const fs::path at = folder.Path();
    std::ofstream(at / "keep.png") << "the user's own";
    ASSERT_EQ(mkfifo((at / "pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((at / "pipe.ics").c_str(), 0600), 0);
    std::ofstream(at / "linked.png") << "the user's own";
    fs::create_hard_link(at / "linked.png", at / "other-name.png");
    std::ofstream(at / "linked.ics") << "the user's own";
    fs::create_hard_link(at / "linked.ics", at / "other-name.ics");
    const std::vector<std::string> before = folder.Names();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--birth", "1990-01-05"});
    const Finished run = RunIn(kProgram, folder, args, OwnHome(folder));
    EXPECT_TRUE(EndedWith(run.status, 2)) << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "vellanor: " + c.args[0] + " '" + c.args[1] + "' could not be written: " + c.said);
    EXPECT_EQ(folder.Names(), before);
    EXPECT_TRUE(fs::is_fifo(at / "pipe.png"));
    EXPECT_TRUE(fs::is_fifo(at / "pipe.ics"));
    EXPECT_EQ(fs::hard_link_count(at / "linked.png"), 2u);
    EXPECT_EQ(fs::hard_link_count(at / "linked.ics"), 2u);
    EXPECT_EQ(ReadAll(at / "linked.ics"), "the user's own");
    EXPECT_EQ(ReadAll(at / "keep.png"), "the user's own");
  }
}

TEST(CommandLineArguments, ALoneDashStillMeansStandardOutput) {
  TemporaryFolder folder;
  const Finished run =
      RunIn(kProgram, folder,
            {"--calendar", "-", "--birth", "1990-01-05", "--from", "2027-03-01", "--days", "30"},
            OwnHome(folder));
  EXPECT_TRUE(EndedWith(run.status, 0)) << run.err;
  EXPECT_EQ(run.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

// --- Nothing of Qt's own on standard error --------------------------------------------------

TEST(CommandLineArguments, QtSaysNothingOnStandardError) {
  const std::vector<std::vector<std::string>> runs = {
      {"--image", "chart.png", "--birth", "1990-01-05", "--start", "2027-03-01"},
      {"--image", "chart.svg", "--size", "400x300", "--birth", "1990-01-05"},
      {"--chart", "--birth", "1990-01-05", "--start", "2027-03-01"},
      {"--calendar", "critical.ics", "--birth", "1990-01-05"},
  };
  for (const auto& args : runs) {
    SCOPED_TRACE(args[1]);
    TemporaryFolder folder;
    // As from a plain terminal session without a desktop: no runtime folder, no display, a
    // locale that is not UTF-8.
    ChildOptions options = OwnHome(folder);
    options.display = false;
    options.env.emplace_back("LANG=C");
    options.unset = kLocaleVariables;
    options.unset.erase(std::find(options.unset.begin(), options.unset.end(), "LANG"));
    options.unset.emplace_back("XDG_RUNTIME_DIR");
    const Finished run = RunIn(kProgram, folder, args, options);
    EXPECT_TRUE(EndedWith(run.status, 0));
    EXPECT_EQ(run.err, "");
    if (args[0] != "--chart") {
      EXPECT_EQ(folder.Names(), std::vector<std::string>{args[1]});
    }
  }
}

}  // namespace
}  // namespace vel
