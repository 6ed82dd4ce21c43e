// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vel::testing {

int AppFixture::RunSearch(const std::function<void(int pause)>& betweenSteps) {
  int pauses = 0;
  while (searchTimer().Running()) {
    ++pauses;
    if (betweenSteps) betweenSteps(pauses);
    // betweenSteps may have stopped the search itself, as a user's stop would; then no repaint is
    // delivered and no tick runs, though that pause is still counted.
    if (!searchTimer().Running()) break;
    forms.ProcessEvents();
    searchTimer().Tick();
  }
  return pauses;
}

std::string ReadDataFile(const std::string& name) {
  // VELLANOR_DATA_DIR is joined to name with no separator, so it must end in one; binary mode
  // keeps the file's CR LF line ends as they are.
  std::ifstream in(std::string(VELLANOR_DATA_DIR) + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing data file " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vel::testing
