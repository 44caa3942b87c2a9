import QtQuick
import KT 1.0 as KT

// The scenes of window_screens: the fakes set up as a camera side would be, then the window.
Item {
    id: root

    // The script of the camera-list window reads these from its creator's context.
    readonly property int get_capability_err_check: 0
    readonly property int get_value_err_check: 0
    property KT.MessageBox errorDialog: KT.MessageBox {}
    property var shown: null

    function open(document, properties) {
        const component = Qt.createComponent("qrc:/qml/" + document)
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            Qt.exit(2)
            return null
        }
        shown = component.createObject(root, properties || {})
        return shown
    }

    function cameras() {
        const a = fakes.deviceAdapter
        a.setCameras([
            { serial: "XS1000123", uuid: "7b0c1f7e-3a62-4c55-9d8e-1f2a3b4c5d6e", devIndex: 0,
              individualId: "Studio A", modelName: "DC-X1", fwup: true, setupFiles: true },
            { serial: "XS2000456", uuid: "0f9e8d7c-6b5a-4948-8372-615243342516", devIndex: 1,
              individualId: "", modelName: "DC-X2", tether: KT.Utilities.TETHERMODE_Rec,
              liveView: true }
        ])
        a.camCurrentSelectedSerialNo = "XS1000123"
    }

    function preferences(lan) {
        const a = fakes.deviceAdapter
        cameras()
        a.camFirmUpEnable = true
        a.setupFilesCfgSetEnable = true
        a.connectionType = lan ? 1 : 0
        return open("shell/KTPreferenceWindow.qml")
    }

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

    // The preference rows the window shows, printed as "rows=a,b,..." for screenshot.sh's
    // log= check each time they change in a painted frame.
    readonly property var preferenceRows: [
        "btnOptionStoLoc", "btnStoreFolderType", "btnStoreFolderDate", "btnStoreFolderCamera",
        "btnFolderNameType", "btnStoreFileNameCamera", "btnRawTransfer", "btnHlgShooting",
        "btnHlgTransfer", "btnDisplayReview", "btnTransConfirm", "firmwareRow", "settingsRow",
        "passwordRow", "btnVersionCheck"]
    property string reportedRows: ""
    function reportRows(window) {
        window.frameSwapped.connect(function () {
            const rows = preferenceRows.filter(function (name) {
                const item = find(window.contentItem, name)
                return item !== null && item.visible && item.height > 0
            }).join(",")
            if (rows !== reportedRows) {
                reportedRows = rows
                console.log("rows=" + rows)
            }
        })
    }

    // The search list's column headers, printed as "headers=whole" for screenshot.sh's log=
    // check when each shows whole: no more lines than it has words (a line never starts inside
    // a word) and nothing cut off; else "headers=broken:" and the texts that are not.
    property string reportedHeaders: ""
    function reportHeaders(window) {
        window.frameSwapped.connect(function () {
            const row = find(window.contentItem, "headerRow")
            const broken = []
            for (let i = 0; row !== null && i < row.children.length; ++i) {
                const cell = row.children[i].children[0]
                if (cell === undefined || cell.text === undefined)
                    continue
                const words = cell.text.split(/[\s-]+/).filter(function (w) { return w !== "" }).length
                if (cell.truncated || cell.lineCount > words)
                    broken.push(cell.text)
            }
            const report = broken.length === 0 ? "whole" : "broken:" + broken.join("|")
            if (report !== reportedHeaders) {
                reportedHeaders = report
                console.log("headers=" + report)
            }
        })
    }

    Component.onCompleted: {
        const a = fakes.deviceAdapter
        switch (scene) {
        case "splash":
            open("KTSplashWindow.qml")
            break
        case "connect":
            open("connection/KTConnectWindow.qml")
            a.deviceSearch.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Searching
            break
        case "search_list":
            a.searchList = [
                fakes.searchItem({ devFrlyName: "Studio A", devModelName: "DC-X1", enable: true,
                                   authorize: true, connectMode: 0 }),
                fakes.searchItem({ devFrlyName: "Field B", devModelName: "DC-X2", enable: true,
                                   authorize: true, connectMode: 1, enableTls: true,
                                   ip: "10.77.0.2" })
            ]
            reportHeaders(open("connection/KTSearchCameraListWindow.qml"))
            shown.visible = true
            break
        case "camera_list":
            cameras()
            open("connection/KTCameraListWindow2.qml").visible = true
            break
        case "preferences_usb":
        case "preferences_lan": {
            const window = preferences(scene === "preferences_lan")
            reportRows(window)
            window.visible = true
            break
        }
        case "fwup_progress": {
            const window = preferences(false)
            a.fwupPercent = 40
            window.fwPath = "/tmp/firmware/DCX1_V25.bin"
            window.fwDeviceUUID = "7b0c1f7e-3a62-4c55-9d8e-1f2a3b4c5d6e"
            window.startFWUpdate()
            break
        }
        case "connect_error": {
            const main = open("KTMainObject.qml")
            main.connectWindow.visible = false
            Qt.callLater(function () {
                a.notifyConnectErrorMessage(1, "Field B", 0x0010000A)
            })
            break
        }
        default:
            console.log("unknown scene", scene)
            Qt.exit(2)
        }
    }
}
