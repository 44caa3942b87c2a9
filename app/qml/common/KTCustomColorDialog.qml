import QtQuick
import Qt.labs.platform

// The colour chooser of the grid and guide-line popups. It destroys itself after every answer;
// callers create a new one for each use and read `color` on colorChanged(), which accepting
// emits also when the colour stays as it was.
ColorDialog {
    id: root
    title: "Please choose a color"
    modality: Qt.ApplicationModal
    visible: false

    signal onCancelClicked()

    // Whether colorChanged() has come since the dialog was shown.
    property bool colorReported: false

    function cancel() {
        root.onCancelClicked()
        dismiss()
    }
    function dismiss() {
        close()
        root.destroy()
    }
    onVisibleChanged: {
        if (visible)
            colorReported = false
    }
    onColorChanged: colorReported = true
    onAccepted: {
        if (!colorReported)
            root.colorChanged()
        root.destroy()
    }
    onRejected: root.destroy()
}
