// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/qt_screen_fit.h"

namespace vel {
namespace {

constexpr QSize kDesignedSize(640, 420);  // logical pixels, when the screen has room

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                        const QString& filters, QString* chosenFilter) {
  QFileDialog dialog(parent, title, QFileInfo(suggested).absolutePath(), filters);
  dialog.setObjectName("saveFileDialog");
  // A desktop's own dialog is sized by the desktop, however small the screen.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectFile(QFileInfo(suggested).fileName());
  FitToScreen(dialog, kDesignedSize);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (chosenFilter != nullptr) *chosenFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().constFirst();
}

}  // namespace vel
