// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the desktop's language: which language a run takes from the environment, that
// its messages and Qt's own buttons come out in it, and that the chart's data and calendar files
// never change with it. The command line is the built program, copied with its data files into a
// folder of the test's own with the catalogues the case needs, and run as a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_print_loader.h"
#include "platform/qt/qt_translator.h"
#include "support/child_process.h"
#include "support/command_output.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using testing::ChildOptions;
using testing::ChildProcess;

const fs::path kBuild = VELLANOR_BINARY_DIR;
const fs::path kSource = VELLANOR_SOURCE_DIR;

// Every variable that picks a language or a locale: a run sets the ones it tests and has the
// others taken away.
const std::vector<std::string> kLanguageVariables = {"LANGUAGE", "LC_ALL",     "LC_MESSAGES",
                                                     "LANG",     "LC_CTYPE",   "LC_NUMERIC",
                                                     "LC_TIME",  "LC_COLLATE", "LC_MONETARY"};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of the test's own, removed when it goes. (std::filesystem, not Qt: the test of Qt's
// buttons must be the first in its process to ask Qt for the desktop's language.)
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "vellanor-language-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A copy of the program that reads its catalogues from the given folder's .qm files: the data
// files beside it make it a portable copy, whose data folder is its own.
class ProgramCopy {
 public:
  explicit ProgramCopy(const fs::path& catalogues) {
    fs::copy_file(kBuild / "vellanor", folder_.Path() / "vellanor");
    for (const char* name :
         {"bio.ini", "help.html", "icon.xpm", "info.prt", "info.txt", "logo.svg", "logo.xpm"}) {
      fs::copy_file(kBuild / name, folder_.Path() / name);
    }
    fs::create_directory(folder_.Path() / "translations");
    for (const auto& entry : fs::directory_iterator(catalogues)) {
      if (entry.path().extension() == ".qm") {
        fs::copy_file(entry.path(), folder_.Path() / "translations" / entry.path().filename());
        ++catalogues_;
      }
    }
    fs::create_directory(folder_.Path() / "home");
  }
  int Catalogues() const { return catalogues_; }

  struct Ran {
    std::optional<int> status;
    std::string out;  // standard output, byte for byte
    std::string err;
  };
  // Runs the copy with args, in an environment that has only the given language variables.
  Ran Run(const std::vector<std::string>& args, const std::vector<std::string>& language) const {
    ChildOptions options;
    options.args = args;
    options.folder = (folder_.Path() / "home").string();
    options.display = false;
    options.env = {"HOME=" + (folder_.Path() / "home").string(),
                   "XDG_CONFIG_HOME=" + (folder_.Path() / "home" / ".config").string()};
    for (const std::string& name : kLanguageVariables) {
      bool set = false;
      for (const std::string& entry : language) set = set || entry.rfind(name + "=", 0) == 0;
      if (!set) options.unset.push_back(name);
    }
    options.env.insert(options.env.end(), language.begin(), language.end());
    const fs::path outFile = folder_.Path() / "standard-output";
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    options.stdoutFd = out;
    Ran ran;
    {
      ChildProcess child((folder_.Path() / "vellanor").string(), options);
      ran.status = child.Wait();
      ran.err = child.AllText();
    }
    close(out);
    ran.out = ReadAll(outFile);
    return ran;
  }

 private:
  Folder folder_;
  int catalogues_ = 0;
};

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// --- Which language a run takes ----------------------------------------------------------------

// As other programs of the desktop: LANGUAGE (a list, the first the program has), then LC_ALL,
// LC_MESSAGES and LANG; C and a language the program lacks give English. The tests' catalogues
// translate the message about an unknown option.
TEST(DesktopLanguage, LanguageBeatsLcAllBeatsLcMessagesBeatsLang) {
  const ProgramCopy program(kBuild / "test_translations");
  ASSERT_EQ(program.Catalogues(), 3);
  const std::string german = "vellanor: unbekannte Option '--chrt'";
  const std::string french = "vellanor: option inconnue « --chrt »";
  const std::string spanish = "vellanor: opción desconocida «--chrt»";
  const std::string english = "vellanor: unknown option '--chrt'";
  const struct {
    std::vector<std::string> language;
    std::string line;
  } cases[] = {
      {{"LANGUAGE=fr", "LC_ALL=es_ES.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANG=de_DE.UTF-8"},
       french},
      {{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"}, spanish},
      {{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"}, german},
      {{"LANG=fr_FR.UTF-8"}, french},
      {{"LANG=es_ES.UTF-8"}, spanish},
      {{"LANGUAGE=de_AT", "LANG=de_AT.UTF-8"}, german},  // a country's variant of a language
      {{"LANGUAGE=it:es:de", "LANG=it_IT.UTF-8"}, spanish},
      {{"LANG=C"}, english},
      {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, english},
      // The C locale asks for the program's own texts, whatever LANGUAGE prefers.
      {{"LANGUAGE=de", "LC_ALL=C"}, english},
      {{"LANGUAGE=fr", "LANG=C"}, english},
      {{"LANGUAGE=de", "LANG=C.UTF-8"}, english},
      {{"LANGUAGE=es"}, english},
      {{"LANGUAGE=de", "LC_MESSAGES=POSIX", "LANG=fr_FR.UTF-8"}, english},
      {{"LANG=pt_BR.UTF-8"}, english},
      {{"LANGUAGE=it", "LANG=it_IT.UTF-8"}, english},
      {{}, english},
  };
  for (const auto& c : cases) {
    std::string named;
    for (const std::string& entry : c.language) named += entry + " ";
    const ProgramCopy::Ran ran = program.Run({"--chrt"}, c.language);
    EXPECT_TRUE(testing::EndedWith(ran.status, 2)) << named;
    EXPECT_EQ(FirstLine(ran.err), c.line) << named;
  }
}

// The whole message, its usage line and its pointer to --help in the language; the range that
// holds no critical day is said in it too.
TEST(DesktopLanguage, CommandLineMessagesComeOutTranslated) {
  const ProgramCopy program(kBuild / "test_translations");
  const ProgramCopy::Ran unknown = program.Run({"--chrt"}, {"LANG=de_DE.UTF-8"});
  const std::vector<std::string> lines = testing::Lines(unknown.err);
  ASSERT_EQ(lines.size(), 3u) << unknown.err;
  EXPECT_EQ(lines[0], "vellanor: unbekannte Option '--chrt'");
  EXPECT_EQ(lines[2], "Mehr dazu: vellanor --help");
  EXPECT_EQ(unknown.out, "");

  const ProgramCopy::Ran none = program.Run(
      {"--calendar", "-", "--birth", "1990-01-05", "--from", "2024-01-02", "--days", "2"},
      {"LANGUAGE=fr", "LANG=fr_FR.UTF-8"});
  EXPECT_TRUE(testing::EndedWith(none.status, 0)) << none.err;
  EXPECT_EQ(none.err,
            "vellanor: aucun jour critique du 2024-01-02 au 2024-01-03 : aucun agenda écrit\n");
  EXPECT_EQ(none.out, "");
}

// --- What never changes with the language ------------------------------------------------------

// A catalogue with every text of the program's sources translated, as lupdate collects them and
// lrelease builds them: each text comes back inside ⟦ ⟧, so that any text that reaches an output
// shows.
fs::path EveryTextTranslated(const Folder& work) {
  std::vector<std::string> options;
  std::stringstream given(VELLANOR_LUPDATE_OPTIONS);
  for (std::string option; std::getline(given, option, '|');) options.push_back(option);
  for (const char* language : {"de", "es", "fr"}) {
    const fs::path ts = work.Path() / ("vellanor_" + std::string(language) + ".ts");
    ChildOptions lupdate;
    lupdate.args = options;
    lupdate.args.insert(lupdate.args.end(), {(kSource / "src").string(), "-target-language",
                                             language, "-silent", "-ts", ts.string()});
    lupdate.display = false;
    EXPECT_TRUE(testing::EndedWith(ChildProcess(VELLANOR_LUPDATE, lupdate).Wait(), 0));
    QString catalogue = QString::fromStdString(ReadAll(ts));
    static const QRegularExpression unfinished(
        QStringLiteral("<source>([^<]*)</source>((?:\\s*<(comment|extracomment)>[^<]*</\\3>)*\\s*)"
                       "<translation type=\"unfinished\"></translation>"));
    catalogue.replace(unfinished,
                      QStringLiteral("<source>\\1</source>\\2<translation>⟦\\1⟧</translation>"));
    std::ofstream(ts, std::ios::binary) << catalogue.toStdString();
    ChildOptions lrelease;
    lrelease.args = {"-silent", ts.string()};
    lrelease.display = false;
    EXPECT_TRUE(testing::EndedWith(ChildProcess(VELLANOR_LRELEASE, lrelease).Wait(), 0));
  }
  return work.Path();
}

// An iCalendar file with its DTSTAMP lines (the time the file was made) taken out.
std::string WithoutTimeStamps(const std::string& calendar) {
  std::string kept;
  std::istringstream lines(calendar);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("DTSTAMP:", 0) != 0) kept += line + "\n";
  }
  return kept;
}

// The chart's data (CSV, JSON) and the calendar file are byte for byte the same in German,
// French, Spanish and C, with the shipped catalogues, the tests' small ones and one that
// translates every text of the program. That the catalogue is in force shows in a message.
TEST(DesktopLanguage, DataAndCalendarsAreTheSameInEveryLanguage) {
  const Folder work;
  const struct {
    const char* name;
    fs::path catalogues;
    bool translatesMessages;  // the unknown option's message comes out changed
  } catalogues[] = {
      {"shipped", kBuild / "translations", false},
      {"tests'", kBuild / "test_translations", true},
      {"every text", EveryTextTranslated(work), true},
  };
  const std::vector<std::vector<std::string>> outputs = {
      {"--chart", "--format", "csv", "--birth", "1990-01-05", "--start", "2024-02-27", "--days",
       "120"},
      {"--chart", "--format", "json", "--birth", "1990-01-05", "--start", "2024-02-27", "--days",
       "120"},
      {"--calendar", "-", "--birth", "1990-01-05", "--from", "2024-01-01", "--days", "90",
       "--remind", "08:30"},
  };
  const std::vector<std::vector<std::string>> languages = {
      {"LANGUAGE=de", "LANG=de_DE.UTF-8"},
      {"LANGUAGE=fr", "LANG=fr_FR.UTF-8"},
      {"LC_ALL=es_ES.UTF-8"},
      {"LANG=C"},
  };
  for (const auto& set : catalogues) {
    SCOPED_TRACE(std::string(set.name) + " catalogues");
    const ProgramCopy program(set.catalogues);
    ASSERT_EQ(program.Catalogues(), 3);
    for (const auto& args : outputs) {
      const ProgramCopy::Ran english = program.Run(args, {"LANG=C"});
      ASSERT_TRUE(testing::EndedWith(english.status, 0)) << english.err;
      ASSERT_GT(english.out.size(), 1000u) << args[2];
      const bool calendar = args[0] == "--calendar";
      for (const auto& language : languages) {
        const ProgramCopy::Ran translated = program.Run(args, language);
        EXPECT_TRUE(testing::EndedWith(translated.status, 0)) << language[0];
        EXPECT_EQ(translated.err, "") << language[0];
        if (calendar) {
          EXPECT_EQ(WithoutTimeStamps(translated.out), WithoutTimeStamps(english.out))
              << language[0];
        } else {
          EXPECT_EQ(translated.out, english.out) << args[2] << " " << language[0];
        }
      }
    }
    if (set.translatesMessages) {
      for (const auto& language : languages) {
        if (language[0] == "LANG=C") continue;
        EXPECT_NE(FirstLine(program.Run({"--chrt"}, language).err),
                  "vellanor: unknown option '--chrt'")
            << language[0];
      }
    }
  }
}

// --- Qt's own texts -----------------------------------------------------------------------------

// With German chosen, Qt's standard buttons come from Qt's own catalogue and the program's from
// its own, in the boxes the program shows. The language is set before the application starts,
// as the desktop sets it.
TEST(DesktopLanguage, QtsButtonsAndTheProgramsComeOutInTheLanguage) {
  for (const std::string& name : kLanguageVariables) qunsetenv(name.c_str());
  qputenv("LANGUAGE", "de");
  qputenv("LANG", "de_DE.UTF-8");
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
    GTEST_SKIP() << "Qt's own German catalogue is not installed (qt6-translations-l10n)";
  }
  testing::TestApplication();
  const Folder data;
  fs::create_directory(data.Path() / "translations");
  fs::copy_file(kBuild / "test_translations" / "vellanor_de.qm",
                data.Path() / "translations" / "vellanor_de.qm");
  QtForms forms(*qApp, PrinterChoice::DesktopDefault);
  forms.SetApplicationFolderForTests(data.Path().string() + "/");
  EXPECT_EQ(forms.Texts().Language(), "de");

  const struct {
    MessageButtons buttons;
    QStringList texts;
  } cases[] = {
      {MessageButtons::OkCancel, {"OK", "Abbrechen"}},
      {MessageButtons::RetryCancel, {"&Wiederholen", "Abbrechen"}},
      {MessageButtons::TakeOverQuit, {"&Übernehmen", "&Beenden"}},
  };
  for (const auto& c : cases) {
    QStringList shown;
    const testing::OnModalShown answer([&shown](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      for (const QAbstractButton* button : box->buttons()) shown.push_back(button->text());
      QTest::keyClick(box, Qt::Key_Escape);
    });
    forms.ShowMessage("Bereit?", c.buttons, MessageIcon::Information, "Vellanor");
    EXPECT_TRUE(answer.Acted());
    shown.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(shown.join(" | ").toStdString(), expected.join(" | ").toStdString());
  }
}

// Qt's own reasons for refusing a plugin come in the language too: a printing module cut short is
// still said to be damaged, not taken for another library.
TEST(DesktopLanguage, ACutShortPrintingModuleIsSaidToBeDamagedInEveryLanguage) {
  for (const std::string& name : kLanguageVariables) qunsetenv(name.c_str());
  qputenv("LANGUAGE", "de");
  qputenv("LANG", "de_DE.UTF-8");
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
    GTEST_SKIP() << "Qt's own German catalogue is not installed (qt6-translations-l10n)";
  }
  testing::TestApplication();
  const Folder data;
  fs::create_directory(data.Path() / "translations");
  fs::copy_file(kBuild / "test_translations" / "vellanor_de.qm",
                data.Path() / "translations" / "vellanor_de.qm");
  const QtTranslator texts(data.Path().string() + "/");
  ASSERT_EQ(texts.Language(), "de");
  const std::string whole = ReadAll(kBuild / "vellanor-printing.so");
  ASSERT_GT(whole.size(), 20480u);
  for (const std::size_t size : {std::size_t{100}, std::size_t{20480}}) {
    const fs::path module = data.Path() / "vellanor-printing.so";
    std::ofstream(module, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
    QtPrintLoader printer({}, PrinterChoice::None, QString::fromStdString(module.string()));
    printer.PrintLine("Chart", 1);
    const PrintOutcome outcome = printer.EndDocument();
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), "Printing is not available: " + module.string() +
                                   " is damaged: it is shorter than it says.")
        << size;
  }
}

}  // namespace
}  // namespace vel
