// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_print_loader.h"

#include <elf.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_files.h"

namespace vel {
namespace {

// Beside the executable in the build tree and in any portable copy. In an installation (the
// executable in a bin folder) also in its library folder, lib/vellanor/modules. Code is loaded
// from no other place: a portable copy unpacked anywhere does not look in the folders around it.
std::vector<QString> ModulePlaces() {
  const QString folder = QCoreApplication::applicationDirPath();
  std::vector<QString> places = {folder + '/' + kPrintingModuleName};
  if (QFileInfo(folder).fileName() == QLatin1String("bin")) {
    places.push_back(folder + '/' + VELLANOR_MODULES_FROM_BINARY + '/' + kPrintingModuleName);
  }
  return places;
}

// What keeps the file from being loaded, or nothing. Only a plain ELF object as long as its own
// headers say is handed to the loader: a copy cut short (an interrupted copy or download) would
// be mapped past its end and end the program at its first use.
std::optional<std::string> DamageOf(const QString& path) {
  const std::string name = ToStdString(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return name + ": " + ToStdString(file.errorString());
  Elf64_Ehdr header{};
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    return name + " is not a library.";
  }
  const auto size = static_cast<std::uint64_t>(file.size());
  std::uint64_t end = header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    const std::uint64_t at =
        header.e_phoff + std::uint64_t{header.e_phentsize} * static_cast<std::uint64_t>(i);
    if (at > size || !file.seek(static_cast<qint64>(at)) ||
        file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment) {
      return name + " is damaged: it is shorter than it says.";
    }
    end = std::max(end, segment.p_offset + segment.p_filesz);
  }
  if (size < end) return name + " is damaged: it is shorter than it says.";
  return std::nullopt;
}

}  // namespace

QtPrintLoader::QtPrintLoader(std::function<QString()> askPdfPath, PrinterChoice choice,
                             QString modulePath)
    : askPdfPath_(std::move(askPdfPath)), choice_(choice), modulePath_(std::move(modulePath)) {}

QtPrinting* QtPrintLoader::Loaded() {
  if (printer_) return printer_.get();
  // Tried afresh each time until it loads: a module put in place meanwhile is found.
  const std::vector<QString> places =
      modulePath_.isEmpty() ? ModulePlaces() : std::vector<QString>{modulePath_};
  const auto found = std::find_if(places.begin(), places.end(), [](const QString& place) {
    return QtKindOf(ToStdString(place)) != FileKind::Missing;
  });
  if (found == places.end()) {
    problem_ = std::string("its module ") + kPrintingModuleName + " is not in ";
    for (std::size_t i = 0; i < places.size(); ++i) {
      problem_ += (i == 0 ? "" : " nor in ") + ToStdString(QFileInfo(places[i]).absolutePath());
    }
    problem_ += ".";
    return nullptr;
  }
  if (std::optional<std::string> damage = DamageOf(*found)) {
    problem_ = *damage;
    return nullptr;
  }
  module_.setFileName(*found);
  if (!module_.load()) {
    problem_ = ToStdString(module_.errorString());
    return nullptr;
  }
  const auto create = reinterpret_cast<CreatePrinting>(module_.resolve(kCreatePrintingName));
  if (create == nullptr) {
    module_.unload();
    problem_ = ToStdString(*found) + " is not Vellanor's printing module.";
    return nullptr;
  }
  printer_.reset(create(askPdfPath_, choice_));
  if (font_) printer_->SetFont(*font_);
  if (pdfOutput_) printer_->SetPdfOutput(*pdfOutput_);
  return printer_.get();
}

void QtPrintLoader::SetFont(const FontSpec& font) {
  font_ = font;
  if (printer_) printer_->SetFont(font);
}

void QtPrintLoader::SetPdfOutput(const QString& path) {
  pdfOutput_ = path;
  if (printer_) printer_->SetPdfOutput(path);
}

void QtPrintLoader::PrintLine(const std::string& text, int column, bool endLine) {
  if (QtPrinting* printer = Loaded()) printer->PrintLine(text, column, endLine);
}

void QtPrintLoader::NewPage() {
  if (QtPrinting* printer = Loaded()) printer->NewPage();
}

PrintOutcome QtPrintLoader::EndDocument() {
  if (QtPrinting* printer = Loaded()) return printer->EndDocument();
  return PrintOutcome::Failed("Printing is not available: " + problem_);
}

}  // namespace vel
