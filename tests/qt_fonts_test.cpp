// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the program asks for resolve to the installed faces they are mapped to, and every
// text the program shows fits its box (at pixel ratio 1 here; qt_high_dpi_test at ratio 2).
#include "platform/qt/qt_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <string>

#include "platform/qt/qt_convert.h"
#include "support/installed_fonts.h"
#include "support/program_text_fit.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

class QtFonts : public ::testing::Test, public testing::QtAppFixture {};

// The installed family a font request resolves to, as a text that failures print plainly.
std::string ResolvedFamily(const QFont& font) {
  return QFontInfo(font).family().toStdString();
}

TEST_F(QtFonts, EveryRequestedFaceResolvesToItsMappedFace) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  Start();
  struct Case {
    FontSpec requested;
    std::string family;
  };
  const Case cases[] = {
      {{"Arial", 13.5, false, false}, "Liberation Sans"},
      {{"Arial", 9, true, false}, "Liberation Sans"},
      {{"Courier New", 12, false, false}, "Liberation Mono"},
      {{"Comic Sans MS", 9.75, false, true}, "Comic Neue"},
      {{"MS Sans Serif", 8.25, true, false}, "Liberation Sans"},
      {{"MS Sans Serif", 9.75, false, false}, "Liberation Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvedFamily(ToQFont(c.requested)), c.family) << c.requested.name;
  }
  // The table itself: each face maps to a face that is installed under that very name.
  for (const auto& [requested, installed] : FaceSubstitutions()) {
    EXPECT_EQ(ResolvedFamily(QFont(requested)), installed.toStdString()) << requested.toStdString();
    EXPECT_EQ(ResolvedFamily(QFont(installed)), installed.toStdString());
  }
}

// A face the program asks for that the table does not know would fall to whatever fontconfig
// picks: every control's face is one of the mapped ones and resolves as mapped.
TEST_F(QtFonts, EveryControlUsesAMappedFace) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  Start();
  std::map<QString, std::string> mapped;
  for (const auto& [requested, installed] : FaceSubstitutions()) {
    mapped[requested] = installed.toStdString();
  }
  const QtSurface& surface = window().SurfaceWidget();
  const FontSpec drawing = app->surface.DrawingFont();
  ASSERT_TRUE(mapped.count(ToQString(drawing.name))) << drawing.name;
  EXPECT_EQ(ResolvedFamily(ToQFont(drawing)), mapped[ToQString(drawing.name)]);
  int checked = 0;
  for (const QWidget* widget : surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString family = widget->font().family();
    ASSERT_TRUE(mapped.count(family))
        << widget->objectName().toStdString() << " asks for " << family.toStdString();
    EXPECT_EQ(ResolvedFamily(widget->font()), mapped[family]) << widget->objectName().toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST_F(QtFonts, EveryTextFitsItsBoxAtNinetySixDotsPerInch) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  Start();
  ASSERT_EQ(window().logicalDpiY(), 96);
  ASSERT_DOUBLE_EQ(window().devicePixelRatioF(), 1.0);
  const std::vector<std::string> misfits = testing::AllTextMisfits(*this);
  for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
}

}  // namespace
}  // namespace vel
