import QtQuick
import KT 1.0 as KT

// Asks whether a running import is cancelled; the main window fills the text and connects to
// yes and no.
KT.MessageBox {
    id: root

    function dismiss() {
        root.visible = false
        root.destroy()
    }

    title: "KARVO Zareru"
    icon: KT.StandardIcon.Warning
    standardButtons: KT.StandardButton.Yes | KT.StandardButton.No
    visible: false
}
