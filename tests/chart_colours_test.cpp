// SPDX-License-Identifier: GPL-3.0-or-later
// View > Chart Colours on the recording platform: the curves of each scheme as drawn, told apart
// by viewers with each colour vision deficiency; the dark scheme's contrasts; the menu's checks;
// and the preferences file that keeps the choice apart from bio.ini.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/chart_colours_choice.h"
#include "app/chart_scheme.h"
#include "support/colour_science.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::ContrastRatio;
using testing::DeltaE76;
using testing::LabOfLinear;
using testing::Simulated;

constexpr CalendarDate kBirth{1, 5, 1990};
constexpr CalendarDate kStart{3, 1, 2027};

// A colour as the recording surface logs it: "c12" for a palette index, "rgb(r,g,b)" else.
Rgb ParseColour(const std::string& text) {
  if (text.rfind('c', 0) == 0) return PaletteColor(static_cast<Palette>(std::stoi(text.substr(1))));
  int r = 0, g = 0, b = 0;
  EXPECT_EQ(std::sscanf(text.c_str(), "rgb(%d,%d,%d)", &r, &g, &b), 3) << text;
  return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
             static_cast<std::uint8_t>(b)};
}

// The curves are the only lines drawn on from the current position: each colour with the pen
// styles its lines were drawn in ("" for solid).
std::map<std::string, std::set<std::string>> CurvePens(const std::vector<std::string>& log) {
  std::map<std::string, std::set<std::string>> pens;
  for (const std::string& line : log) {
    if (line.rfind("DrawLineTo ", 0) != 0) continue;
    std::istringstream words(line);
    std::string verb, x, y, colour, width, style;
    words >> verb >> x >> y >> colour >> width >> style;
    pens[colour].insert(style);
  }
  return pens;
}

class ChartColoursDrawing : public ::testing::TestWithParam<ChartColours>,
                            public testing::PlotFixture {
 protected:
  std::map<std::string, std::set<std::string>> DrawnCurves() {
    Start();
    // Chosen as the user chooses: on the main screen, from the View menu.
    EXPECT_TRUE(window().ClickMenu("chartColourItem", static_cast<int>(GetParam())));
    const std::size_t mark = Mark();
    Plot(kBirth, kStart);
    return CurvePens(LogSince(mark));
  }
};

// Protanopia, deuteranopia and tritanopia (Machado et al. 2009, severity 1.0), and normal
// vision: every pair of curves at least CIE76 ΔE 20 apart. The standard curves are not meant to
// pass this (red and green fall together under protanopia); the colour-blind safe ones must.
TEST_P(ChartColoursDrawing, CurvesStayApartForEveryColourVisionOnlyInTheColourBlindScheme) {
  const auto pens = DrawnCurves();
  ASSERT_EQ(pens.size(), 3u) << "three curves in three colours";
  std::vector<Rgb> curves;
  for (const auto& [colour, styles] : pens) curves.push_back(ParseColour(colour));
  const testing::Matrix normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const std::vector<std::pair<const char*, const testing::Matrix*>> visions = {
      {"protanopia", &testing::kProtanopia},
      {"deuteranopia", &testing::kDeuteranopia},
      {"tritanopia", &testing::kTritanopia},
      {"normal vision", &normal}};
  double least = 1e9;
  for (const auto& [vision, matrix] : visions) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
      for (std::size_t j = i + 1; j < curves.size(); ++j) {
        const double distance = DeltaE76(LabOfLinear(Simulated(*matrix, curves[i])),
                                         LabOfLinear(Simulated(*matrix, curves[j])));
        least = std::min(least, distance);
        if (GetParam() == ChartColours::ColourBlind) {
          EXPECT_GE(distance, 20.0) << vision << ": curves " << i << " and " << j;
        }
      }
    }
  }
  if (GetParam() == ChartColours::Standard) {
    EXPECT_LT(least, 20.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ChartColoursDrawing,
                         ::testing::Values(ChartColours::Standard, ChartColours::ColourBlind),
                         [](const auto& info) {
                           return info.param == ChartColours::Standard ? "Standard" : "ColourBlind";
                         });

class ChartColoursChoice : public ::testing::Test, public testing::PlotFixture {
 protected:
  std::vector<std::string> PlotIn(int item) {
    Start();
    EXPECT_TRUE(window().ClickMenu("chartColourItem", item));
    const std::size_t mark = Mark();
    Plot(kBirth, kStart);
    return LogSince(mark);
  }
  std::string PreferencesFile() const { return forms.appFolder + "vellanor.conf"; }
};

// Okabe-Ito vermillion, reddish purple and blue; solid, dashed and dash-dotted, on the curves and
// on the legend's samples alike.
TEST_F(ChartColoursChoice, ColourBlindCurvesAndTheirLegendSamplesCarryAPatternEach) {
  const std::vector<std::string> log = PlotIn(1);
  const auto pens = CurvePens(log);
  const std::map<std::string, std::set<std::string>> expected = {
      {"rgb(213,94,0)", {""}}, {"rgb(204,121,167)", {"dashed"}}, {"rgb(0,114,178)", {"dash-dot"}}};
  EXPECT_EQ(pens, expected);
  for (const char* sample : {"DrawLine 60 21 103 21 rgb(213,94,0) w2",
                             "DrawLine 196 21 239 21 rgb(204,121,167) w2 dashed",
                             "DrawLine 340 21 373 21 rgb(0,114,178) w2 dash-dot"}) {
    EXPECT_EQ(Count(log, sample), 1) << sample;
  }
  // The zero line (black) and the marker (magenta) keep their dots and colours.
  const auto endsWith = [&log](const std::string& end) {
    return std::count_if(log.begin(), log.end(), [&end](const std::string& line) {
      return line.rfind("DrawLine ", 0) == 0 && line.size() > end.size() &&
             line.compare(line.size() - end.size(), end.size(), end) == 0;
    });
  };
  EXPECT_GE(endsWith(" c0 w1 dotted"), 1);
  EXPECT_GE(endsWith(" c13 w1 dotted"), 1);
}

TEST_F(ChartColoursChoice, StandardIsTheDefaultAndDrawsAsBefore) {
  Start();
  EXPECT_EQ(state().Colours, ChartColours::Standard);
  EXPECT_TRUE(window().Menu("chartColourItem", 0).Checked());
  const std::size_t mark = Mark();
  Plot(kBirth, kStart);
  const auto log = LogSince(mark);
  const std::map<std::string, std::set<std::string>> expected = {
      {"c12", {""}}, {"c2", {""}}, {"c9", {""}}};
  EXPECT_EQ(CurvePens(log), expected);
  EXPECT_EQ(Count(log, "BackColor rgb(255,255,224)"), 1);
}

// Every text of the dark chart at least 4.5:1 against what it is drawn on, the curves, the
// marker and the lines at least 3:1 against the plot area (WCAG 2.2).
TEST(DarkChartColours, EveryTextAndLineKeepsItsContrast) {
  const ChartScheme& dark = SchemeOf(ChartColours::Dark);
  struct Pair {
    const char* what;
    Rgb fore, back;
    double least;
  };
  const std::vector<Pair> pairs = {
      {"scale labels", dark.scaleText, dark.background, 4.5},
      {"bar captions", dark.barCaption, dark.background, 4.5},
      {"Start and End captions", dark.dateCaption, dark.dateBox, 4.5},
      {"Start and End dates", dark.dateText, dark.dateBox, 4.5},
      {"marked day's date", dark.markerText, dark.markerBox, 4.5},
      {"legend", dark.legendText, dark.legendFill, 4.5},
      {"panel headings", dark.panelHeading, dark.panelFill, 4.5},
      {"panel texts", dark.panelText, dark.panelFill, 4.5},
      {"panel cycle headings", dark.panelCycleHeading, dark.panelFill, 4.5},
      {"physical curve", dark.curves[0].colour, dark.plotArea, 3},
      {"emotional curve", dark.curves[1].colour, dark.plotArea, 3},
      {"intellectual curve", dark.curves[2].colour, dark.plotArea, 3},
      {"marker", dark.marker, dark.plotArea, 3},
      {"zero line", dark.zeroLine, dark.plotArea, 3},
      {"frame", dark.frame, dark.background, 3},
      {"marker's leader", dark.markerLeader, dark.plotArea, 3},
      {"date leaders", dark.dateLeader, dark.background, 3},
  };
  for (const Pair& pair : pairs) {
    EXPECT_GE(ContrastRatio(pair.fore, pair.back), pair.least) << pair.what;
  }
  // A dark chart indeed: the plot area and the background far darker than mid-grey.
  EXPECT_LT(testing::RelativeLuminance(dark.plotArea), 0.05);
  EXPECT_LT(testing::RelativeLuminance(dark.background), 0.05);
}

TEST_F(ChartColoursChoice, DarkPaintsTheBackgroundAndThePlotAreaDark) {
  const auto log = PlotIn(2);
  EXPECT_EQ(Count(log, "BackColor rgb(32,32,32)"), 1);
  EXPECT_EQ(Count(log, "FillRect 36 49 467 327 rgb(20,20,20)"), 1);
}

TEST_F(ChartColoursChoice, TheChoiceIsCheckedAloneAndKeptInItsOwnFileNotInBioIni) {
  Start();
  const std::string settings = file("bio.ini");
  ASSERT_TRUE(window().ClickMenu("chartColourItem", 2));
  for (int item = 0; item < 3; ++item) {
    EXPECT_TRUE(window().Menu("chartColourItem", item).Checkable());
    EXPECT_EQ(window().Menu("chartColourItem", item).Checked(), item == 2) << item;
  }
  EXPECT_EQ(forms.preferences.files.at(PreferencesFile()).at("ChartColours"), "dark");
  EXPECT_EQ(file("bio.ini"), settings);
  ASSERT_TRUE(window().ClickMenu("chartColourItem", 1));
  EXPECT_EQ(forms.preferences.files.at(PreferencesFile()).at("ChartColours"), "colour-blind");
  window().onClose();
  EXPECT_EQ(file("bio.ini"), settings);  // the exit writes bio.ini as it always did
  EXPECT_TRUE(forms.messages.empty());

  // The next run, on the same files, comes up in the scheme chosen last.
  testing::PlotFixture next;
  next.forms.files = forms.files;
  next.forms.preferences.files = forms.preferences.files;
  next.Plot(kBirth, kStart);
  EXPECT_EQ(next.state().Colours, ChartColours::ColourBlind);
  EXPECT_TRUE(next.window().Menu("chartColourItem", 1).Checked());
  EXPECT_FALSE(next.window().Menu("chartColourItem", 0).Checked());
  EXPECT_EQ(CurvePens(next.surface().log).count("rgb(204,121,167)"), 1u);
}

TEST_F(ChartColoursChoice, TheItemsAreOnlyThereWithTheViewMenu) {
  Plot(kBirth, kStart);  // a working screen hides the menus
  EXPECT_FALSE(window().ClickMenu("chartColourItem", 2));
  EXPECT_EQ(state().Colours, ChartColours::Standard);
}

TEST_F(ChartColoursChoice, AnInstalledCopyKeepsTheChoiceInTheUsersConfigFolder) {
  file("installed") = "marker";
  Start();
  ASSERT_TRUE(window().ClickMenu("chartColourItem", 2));
  EXPECT_EQ(forms.preferences.files.count(PreferencesFile()), 0u);
  EXPECT_EQ(forms.preferences.files.at(forms.configFolder + "vellanor.conf").at("ChartColours"),
            "dark");
}

TEST_F(ChartColoursChoice, AFailedWriteIsOnlySaidOnStandardErrorAndTheExitSavesBioIni) {
  Start();
  forms.preferences.writeFailure = "No space left on device";
  ASSERT_TRUE(window().ClickMenu("chartColourItem", 2));
  EXPECT_EQ(state().Colours, ChartColours::Dark);  // this run goes on in it
  ASSERT_EQ(forms.notes.size(), 1u);
  EXPECT_NE(forms.notes[0].find("No space left on device"), std::string::npos) << forms.notes[0];
  EXPECT_NE(forms.notes[0].find(PreferencesFile()), std::string::npos) << forms.notes[0];
  // The platform puts the program's name before a note; the note itself starts with its news.
  EXPECT_NE(forms.notes[0].rfind("vellanor", 0), 0u) << forms.notes[0];
  state().BirthYear = 1991;
  window().onClose();
  EXPECT_TRUE(forms.messages.empty());
  EXPECT_EQ(file("bio.ini").substr(0, 10), "5,12,1991\r");
  EXPECT_TRUE(forms.quit);
}

TEST_F(ChartColoursChoice, SomethingElseAtThePreferencesPlaceIsLeftAloneAndSaid) {
  forms.otherKinds[PreferencesFile()] = FileKind::Other;  // a FIFO: reading it would wait
  forms.preferences.files[PreferencesFile()]["ChartColours"] = "dark";
  Start();
  EXPECT_EQ(state().Colours, ChartColours::Standard);
  ASSERT_TRUE(window().ClickMenu("chartColourItem", 2));
  EXPECT_EQ(forms.preferences.writes, 0);
  ASSERT_EQ(forms.notes.size(), 1u);
}

TEST_F(ChartColoursChoice, AnUnknownKeptSchemeGivesStandardAndANote) {
  forms.preferences.files[PreferencesFile()]["ChartColours"] = "sepia";
  Start();
  EXPECT_EQ(state().Colours, ChartColours::Standard);
  ASSERT_EQ(forms.notes.size(), 1u);
  EXPECT_NE(forms.notes[0].find("sepia"), std::string::npos);
  EXPECT_NE(forms.notes[0].rfind("vellanor", 0), 0u) << forms.notes[0];
}

}  // namespace
}  // namespace vel
