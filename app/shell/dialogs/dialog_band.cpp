/*
 * Shows the dialog before measuring it, since its frame and laid-out height are needed to centre
 * it and place the band.
 */
#include "shell/dialogs/dialog_band.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace karvotether {

void showCenteredWithBand(QWidget* dialog, QWidget*& band, int bandAboveBottom) {
    dialog->show();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->geometry().center());
        dialog->move(frame.topLeft());
    }
    if (!band)
        band = new QWidget(dialog);
    // The band is as tall as the dialog and is clipped at its bottom edge: height 200 with 48
    // above the bottom starts it at y = 152.
    band->setGeometry(0, dialog->height() - bandAboveBottom, dialog->width(), dialog->height());
    band->setStyleSheet(QStringLiteral("background-color:#f0f0f0"));
    band->lower();
    band->show();
}

}  // namespace karvotether
