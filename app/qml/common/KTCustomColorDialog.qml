import QtQuick
import Qt.labs.platform

// The colour chooser of the grid and guide-line popups. It destroys itself after every answer;
// callers create a new one for each use and read `color` on colorChanged().
ColorDialog {
    id: root
    title: "Please choose a color"
    modality: Qt.ApplicationModal
    visible: false

    signal onCancelClicked()

    function cancel() {
        root.onCancelClicked()
        dismiss()
    }
    function dismiss() {
        close()
        root.destroy()
    }
    onAccepted: root.destroy()
    onRejected: root.destroy()
}
