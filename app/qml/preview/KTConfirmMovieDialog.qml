import QtQuick
import KT 1.0 as KT

// Asks whether the movies just recorded are imported. Window-modal while another message box
// is up, so that both can be answered.
KT.MessageBox {
    id: root

    property int movieHandle: 0
    property double objectAddDataSize: 0

    // Emitted whenever the box goes away, whatever closed it.
    signal movieRecStatusUpdate()

    function dismiss() {
        root.visible = false
        root.destroy()
    }

    title: "KARVO Zareru"
    icon: KT.StandardIcon.Question
    standardButtons: KT.StandardButton.Yes | KT.StandardButton.No
    visible: false

    // Window-modal while another message box is up, so that both can be answered; else
    // application-modal (the box's default).
    Component.onCompleted: {
        if (typeof deviceAdapter !== "undefined" && deviceAdapter !== null
                && deviceAdapter.msgDisplayed !== 0)
            root["modality"] = Qt.WindowModal
    }

    onVisibilityChanged: {
        if (!root.visible)
            root.movieRecStatusUpdate()
    }
}
