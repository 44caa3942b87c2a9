// Answers the application's open or save file dialog, if one is up, with `path`.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace krv::test {

// True when a dialog was answered.
inline bool answerFileDialog(const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
        return false;
    dialog->selectFile(path);
    // An open dialog whose folder listing has not caught up with a file written a moment ago
    // selects nothing; the typed name is taken as it stands.
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    return true;
}

}  // namespace krv::test
