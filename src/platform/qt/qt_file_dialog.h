// SPDX-License-Identifier: GPL-3.0-or-later
// The question for the name of a file to save: Qt's own file dialog (the same on every desktop),
// no larger than the free area of the screen it opens on, so that its file-name field and its
// Save and Cancel buttons can always be reached. It asks before replacing a file.
#pragma once

#include <QString>

class QWidget;

namespace vel {

// The chosen path, or empty when the user cancelled. suggested is the path first offered;
// filters as QFileDialog takes them ("PNG image (*.png);;PDF document (*.pdf)"). The filter the
// user left chosen goes to chosenFilter when it is given.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                        const QString& filters, QString* chosenFilter = nullptr);

}  // namespace vel
