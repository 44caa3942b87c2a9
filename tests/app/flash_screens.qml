import QtQuick
import KT 1.0 as KT
import "qrc:/qml/camerasettings/KTFlashLogic.js" as Logic

// The scenes of flash_screens: the flash window on the adapter of the simulated camera and, for
// the popup and mask scenes, the click that opens the popup; or the restore of a foreign
// settings file from the preferences' camera-setting button.
Item {
    id: root

    property var window: null

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const f = find(item.children[i], name)
            if (f !== null)
                return f
        }
        return null
    }

    Timer {
        id: later
        interval: 300
        property var action: null
        onTriggered: action()
    }

    function refusedRestore() {
        const c = Qt.createComponent("qrc:/qml/shell/KTPreferenceOptionButton.qml")
        if (c.status !== Component.Ready) {
            console.log(c.errorString())
            Qt.exit(2)
            return
        }
        const button = c.createObject(root)
        later.action = function () {
            button.cameraSetting(cameraUuid, KT.Utilities.CameraSettingFile_Restore)
        }
        later.start()
    }

    Component.onCompleted: {
        if (scene === "settings_file_refused") {
            refusedRestore()
            return
        }
        const c = Qt.createComponent("qrc:/qml/camerasettings/KTFlashWindow.qml")
        if (c.status !== Component.Ready) {
            console.log(c.errorString())
            Qt.exit(2)
            return
        }
        window = c.createObject(root)
        window.cameraValueGetComplete()
        window.visible = true
        if (scene === "flash_mode_list") {
            later.action = function () { find(window.contentItem, "btnFlashMode").clicked(null, null) }
            later.start()
        } else if (scene === "flash_slider_popup") {
            later.action = function () { find(window.contentItem, "rowA").btn3.clicked(null, null) }
            later.start()
        } else if (scene === "flash_mask") {
            later.action = function () { window.maskMode = Logic.maskCameraMenu }
            later.start()
        }
    }
}
