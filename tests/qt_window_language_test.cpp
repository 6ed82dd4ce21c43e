// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language the program ships: its menus, the plot's readout and a message
// come out in the words of that language's catalogue, as the translator wrote them there. The
// expected words are read from the catalogue's source (translations/vellanor_<language>.ts),
// not from the program. The desktop's language is read once, when a program starts, so each
// language runs this test program again, as a child, with LANGUAGE and LANG set as a desktop
// sets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "app/app.h"
#include "support/command_output.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

// The translations of a catalogue's source, by context and English text.
using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;

Catalogue ReadCatalogue(const std::string& language) {
  Catalogue catalogue;
  QFile file(QString(VELLANOR_SOURCE_DIR) + "/translations/vellanor_" +
             QString::fromStdString(language) + ".ts");
  if (!file.open(QIODevice::ReadOnly)) return catalogue;
  QXmlStreamReader xml(&file);
  std::string context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name")
      context = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
    if (xml.name() == u"source")
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
    if (xml.name() == u"translation") {
      catalogue[{context, source}] =
          xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
    }
  }
  // A catalogue that cannot be read whole counts as none.
  if (xml.hasError()) return {};
  return catalogue;
}

// In the child: the language this run was started in.
class WindowInLanguage : public ::testing::Test, public testing::QtAppFixture {
 protected:
  std::string Word(const char* context, const char* english) {
    const auto found = catalogue.find({context, english});
    return found == catalogue.end() ? std::string() : found->second;
  }
  const std::string language =
      std::getenv("VELLANOR_TEST_LANGUAGE") != nullptr ? std::getenv("VELLANOR_TEST_LANGUAGE") : "";
  const Catalogue catalogue = ReadCatalogue(language);
};

TEST_F(WindowInLanguage, MenusReadoutAndAMessageSpeakTheLanguage) {
  if (language.empty()) GTEST_SKIP() << "run by DesktopLanguagesInTheWindow for each language";
  ASSERT_FALSE(catalogue.empty()) << "no catalogue for " << language;
  AddTranslations();
  CreateForms(PrinterChoice::None);
  Start();
  ASSERT_EQ(forms->Texts().Language(), language);

  // The menu bar's titles, as the user sees them.
  QStringList titles;
  for (const QAction* menu : window().menuBar()->actions()) {
    if (menu->isVisible()) titles.push_back(menu->text());
  }
  const std::string view = Word("Menu", "&View");
  ASSERT_FALSE(view.empty()) << catalogue.size() << " texts in the catalogue";
  EXPECT_NE(view, "&View") << "the catalogue leaves the View menu in English";
  EXPECT_TRUE(titles.contains(QString::fromStdString(view))) << titles.join(" ").toStdString();
  EXPECT_TRUE(titles.contains(QString::fromStdString(Word("Menu", "&Help"))))
      << titles.join(" ").toStdString();

  // The plot's readout: each cycle's state is one of the language's state words, and the date
  // is written with the language's name of the month.
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{9, 20, 2024});
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  QStringList states;
  for (const char* english : {"High", "Positive-Rising", "Positive-Dropping", "Critical",
                              "Negative-Rising", "Negative-Dropping", "Low"}) {
    states.push_back(QString::fromStdString(Word("Cycles", english)));
  }
  for (int label = 2; label <= 4; ++label) {
    const auto* state = window().findChild<QLabel*>(QString("readoutLabel_%1").arg(label));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(states.contains(state->text()))
        << state->text().toStdString() << " is none of " << states.join(", ").toStdString();
  }
  const auto* date = window().findChild<QLabel*>("readoutLabel_1");
  ASSERT_NE(date, nullptr);
  const std::string september = Word("Calendar", "September");
  ASSERT_FALSE(september.empty());
  EXPECT_NE(date->text().indexOf(QString::fromStdString(september)), -1)
      << date->text().toStdString() << " has no " << september;

  // Print asks first whether the printer is ready, in the language.
  auto* print = window().findChild<QPushButton*>("printButton");
  ASSERT_NE(print, nullptr);
  QString asked;
  const testing::OnModalShown answer([&asked](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_TRUE(answer.Acted());
  const std::string ready = Word("Printing", "Make sure printer is on-line and ready.");
  ASSERT_FALSE(ready.empty());
  EXPECT_NE(ready, "Make sure printer is on-line and ready.");
  EXPECT_EQ(asked.toStdString(), ready);
}

TEST(DesktopLanguagesInTheWindow, EachShippedLanguageShowsItsOwnWords) {
  const QStringList languages = testing::QtAppFixture::BuiltLanguages();
  ASSERT_FALSE(languages.isEmpty()) << "no catalogue was built";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const QString& language : languages) {
    const std::string code = language.toStdString();
    testing::CommandOptions inLanguage;
    const std::string region = language.toUpper().toStdString();
    inLanguage.env = {"VELLANOR_TEST_LANGUAGE=" + code, "LANGUAGE=" + code,
                      "LANG=" + code + "_" + region + ".UTF-8"};
    inLanguage.unset = {"LC_ALL", "LC_MESSAGES"};
    inLanguage.withErrors = true;
    const testing::CommandResult child =
        testing::RunCommand({self, "--gtest_filter=WindowInLanguage.*"}, inLanguage);
    EXPECT_EQ(child.status, 0) << code << "\n" << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << code << "\n"
                                                                           << child.output;
  }
}

}  // namespace
}  // namespace vel
