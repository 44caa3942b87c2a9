import QtQuick
import "../common"

// The drive-mode selector: the popup frame with a transparent backdrop that still closes it,
// and no disabling while it grows.
KTOptionButtonPopup {
    id: root

    signal changeCustomTime(KTRectangleButton source)

    property var componentsProvider: null
    property var customObj: null

    backdropOpacity: 0
    disableWhileGrowing: false

    KTOptionButtonPopup {
        id: innerPopup
        objectName: "innerPopup"
        z: 100
    }

    function driveDismiss() {
        if (innerPopup.visible)
            innerPopup.dismiss()
        dismissFrame()
    }
    Component.onCompleted: hooks = { dismiss: driveDismiss }
}
