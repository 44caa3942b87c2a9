import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"

// Stand-in of the flash window until the flash settings are built: the members the main object
// uses.
Window {
    id: root

    function cameraValueGetComplete() {}
    function initSetupTetherMode() {}

    title: "Flash"
    minimumWidth: 330
    minimumHeight: 420
    color: "#292b2d"

    KTWindowStateSaver {
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Flash
        defaultWidth: root.minimumWidth
        defaultHeight: root.minimumHeight
    }
}
