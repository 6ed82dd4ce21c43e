// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace vel {

namespace {

// Whether the messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is the C locale, as it is
// when none is set: a session in the C locale asks for the program's own texts, and LANGUAGE,
// a list of preferences over the locale's language, is then passed over, as every program that
// speaks through gettext passes it over.
bool MessagesInTheCLocale() {
  QByteArray locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qgetenv(name);
    if (!locale.isEmpty()) break;
  }
  return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

}  // namespace

QtTranslator::QtTranslator(const std::string& dataFolder) {
  if (MessagesInTheCLocale()) return;
  const QLocale desktop = QLocale::system();
  const QString folder = QString::fromStdString(dataFolder) + QStringLiteral("translations");
  // The first of the desktop's languages that the program speaks decides, for Qt's dialogs too:
  // a file dialog in one language inside a window in another would be worse than English.
  if (!program_.load(desktop, QStringLiteral("vellanor"), QStringLiteral("_"), folder)) return;
  programInstalled_ = QCoreApplication::installTranslator(&program_);
  const QString language = program_.language();
  language_ = language.left(2).toStdString();
  if (toolkit_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    toolkitInstalled_ = QCoreApplication::installTranslator(&toolkit_);
  }
}

QtTranslator::~QtTranslator() {
  if (toolkitInstalled_) QCoreApplication::removeTranslator(&toolkit_);
  if (programInstalled_) QCoreApplication::removeTranslator(&program_);
}

std::string QtTranslator::Translate(const char* context, const char* source,
                                    const char* disambiguation, int n) const {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

}  // namespace vel
