import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"

// Stand-in of the preview window until the preview is built; the main object switches its
// window type during continuous shooting.
Window {
    id: root

    title: "KARVO Zareru"
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint | Qt.WindowCloseButtonHint
    color: "#07090d"

    KTWindowStateSaver {
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Preview
        defaultWidth: 584
        defaultHeight: 463
    }
}
