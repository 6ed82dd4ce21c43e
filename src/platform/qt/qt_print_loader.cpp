// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_print_loader.h"

#include <elf.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QSysInfo>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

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

// Whether the file begins as every ELF object does, whatever its word size; what keeps it from
// being read, else.
std::optional<std::string> NotALibrary(const QString& path) {
  const std::string name = ToStdString(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return name + ": " + ToStdString(file.errorString());
  if (file.read(SELFMAG) != QByteArray(ELFMAG, SELFMAG)) {
    return Substitute(QtText("Printout", "%1 is not a library."), {name});
  }
  return std::nullopt;
}

// A file by the module's name that is some other library or plugin.
std::string NotTheModule(const std::string& name) {
  return Substitute(QtText("Printout", "%1 is not Vellanor's printing module."), {name});
}

// Whether an ELF file's headers name a part past its end: its program header table, or the
// contents of a segment, which the loader would map past the end of the file (and the program
// would end at its first use). Read from the headers themselves: Qt refuses such a file too, but
// its reason comes in the user's language, so its words cannot tell.
template <typename Header, typename Segment>
bool NamesPartsPastItsEnd(const QByteArray& file) {
  const auto size = static_cast<quint64>(file.size());
  if (size < sizeof(Header)) return true;
  Header header{};
  std::memcpy(&header, file.constData(), sizeof header);
  if (header.e_phentsize < sizeof(Segment)) return false;  // not an object of this kind
  const quint64 table = quint64{header.e_phentsize} * header.e_phnum;
  if (header.e_phoff > size || table > size - header.e_phoff) return true;
  for (quint64 i = 0; i < header.e_phnum; ++i) {
    Segment segment{};
    std::memcpy(&segment, file.constData() + header.e_phoff + i * header.e_phentsize,
                sizeof segment);
    if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) return true;
  }
  return false;
}

// Whether the ELF file at path, of this machine's byte order, is cut short.
bool CutShort(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = file.readAll();
  if (content.size() <= EI_DATA) return true;
  const char ownOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
  if (content[EI_DATA] != ownOrder) return false;
  if (content[EI_CLASS] == ELFCLASS32) return NamesPartsPastItsEnd<Elf32_Ehdr, Elf32_Phdr>(content);
  if (content[EI_CLASS] == ELFCLASS64) return NamesPartsPastItsEnd<Elf64_Ehdr, Elf64_Phdr>(content);
  return false;
}

// What to tell the user of an ELF file that Qt would not take as a plugin: one cut short is
// damaged; any other (no plugin metadata, another processor or word size, another Qt) is a file
// that is not this module.
std::string Refusal(const std::string& name, const QString& path) {
  if (CutShort(path)) {
    return Substitute(QtText("Printout", "%1 is damaged: it is shorter than it says."), {name});
  }
  return NotTheModule(name);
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
    std::string folders;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::string folder = ToStdString(QFileInfo(places[i]).absolutePath());
      folders = i == 0 ? folder : Substitute(QtText("Printout", "%1 nor in %2"), {folders, folder});
    }
    problem_ = Substitute(QtText("Printout", "its module %1 is not in %2."),
                          {kPrintingModuleName, folders});
    return nullptr;
  }
  if (std::optional<std::string> problem = Load(*found)) {
    problem_ = *problem;
    return nullptr;
  }
  if (font_) printer_->SetFont(*font_);
  if (pdfOutput_) printer_->SetPdfOutput(*pdfOutput_);
  return printer_.get();
}

std::optional<std::string> QtPrintLoader::Load(const QString& path) {
  const std::string name = ToStdString(path);
  if (std::optional<std::string> problem = NotALibrary(path)) return problem;
  // The metadata is read from the file, not from mapped code: nothing of a file refused here
  // runs, nor of another plugin.
  auto module = std::make_unique<QPluginLoader>(path);
  const QJsonObject metadata = module->metaData();
  if (metadata.isEmpty()) return Refusal(name, path);
  if (metadata.value(QLatin1String("IID")).toString() !=
      QLatin1String(VELLANOR_PRINTING_MODULE_IID)) {
    return NotTheModule(name);
  }
  // Our module, whole; the system's loader may still fail, a library it needs missing.
  if (!module->load()) return ToStdString(module->errorString());
  auto* printing = qobject_cast<QtPrintingModule*>(module->instance());
  if (printing == nullptr) {
    module->unload();
    return NotTheModule(name);
  }
  printer_ = printing->CreatePrinting(askPdfPath_, choice_);
  module_ = std::move(module);
  return std::nullopt;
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
  return Failure(Substitute(QtText("Printout", "Printing is not available: %1"), {problem_}));
}

}  // namespace vel
