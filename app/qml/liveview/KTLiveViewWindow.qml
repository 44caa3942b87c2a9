import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"

// Stand-in of the live-view window until live view is built: the members the main object uses.
Window {
    id: root

    function popupClose() {}
    function initSetupTetherMode() {}
    function cameraValueGetComplete() {}
    function recStart() {}
    function recStop() {}
    function recBulbStart() {}
    function recBulbStop() {}
    function afaeStart() {}
    function afaeStop() {}
    function liveViewUpdate(start) {}
    function liveviewForceClose() {}

    title: "LIVE VIEW"
    color: "#07090d"

    KTWindowStateSaver {
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Live
        defaultWidth: 1103
        defaultHeight: 669
    }
}
