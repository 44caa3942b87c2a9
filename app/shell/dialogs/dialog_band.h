// Shared by the widget dialogs: shown in the middle of the primary screen, with a light grey
// band behind their button row.
#pragma once

class QWidget;

namespace karvotether {

// Shows `dialog`, moves it to the middle of the primary screen and places the grey band (made
// on first use, a child of the dialog kept in `band`) behind the other children, from
// `bandAboveBottom` pixels above the bottom of the shown (laid out) window down to its bottom.
void showCenteredWithBand(QWidget* dialog, QWidget*& band, int bandAboveBottom);

}  // namespace karvotether
