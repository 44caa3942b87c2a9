import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"
import "KTMovieQualityLogic.js" as Logic

// The filter window of the quality window: the camera's filter items narrow its quality list
// while the camera is in its filter mode, which runs from `present` until OK or Cancel. Closed
// any other way (`dismiss`: the quality window dismissed, the main window closing its popups)
// it ends the filter mode as Cancel would, so that the camera is never left in it.
Window {
    id: root
    objectName: "movieQualityFilterPopup"

    signal submit()
    signal closed()

    property var componentsProvider: null
    property alias frameRateVisible: frameRateButton.visible
    property alias pixelsVisible: pixelButton.visible
    property alias compressionVisible: compressionButton.visible
    property alias vfrVisible: vfrButton.visible
    property alias hlgVisible: hlgButton.visible
    property alias numberText: numberLabel.text
    // True from a started filter mode until it is ended.
    property bool filterActive: false
    readonly property int borderWidth: 2
    readonly property int rowHeight: 35
    readonly property int shownRows: (frameRateVisible ? 1 : 0) + (pixelsVisible ? 1 : 0)
                                     + (compressionVisible ? 1 : 0) + (vfrVisible ? 1 : 0)
                                     + (hlgVisible ? 1 : 0)
    readonly property var itemButtons: [frameRateButton, pixelButton, compressionButton, vfrButton, hlgButton]

    title: titleText.text
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "#c6c6c6"
    width: 250 + 2 * borderWidth
    height: Logic.filterHeight(shownRows, rowHeight, borderWidth)
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function present(x, y, vX, vY, popupTitle, targetValue) {
        filterActive = deviceAdapter.adp_KRV_func_api_MovieFilter_Ctrl_Start() === KT.DeviceAdapter.Ternary_True
        titleText.text = popupTitle === undefined || popupTitle === "" ? qsTr("Filter condition") : popupTitle
        refresh()
        let pos
        if (x === undefined || y === undefined) {
            pos = Logic.place(undefined, undefined, width, height,
                              { x: 0, y: 0, width: Screen.desktopAvailableWidth, height: Screen.desktopAvailableHeight })
        } else {
            const px = vX === undefined ? x : vX
            const py = vY === undefined ? y : vY
            pos = Logic.place(x, y, width, height,
                              { x: utilities.availableDesktopX(px, py), y: utilities.availableDesktopY(px, py),
                                width: utilities.availableDesktopWidth(px, py),
                                height: utilities.availableDesktopHeight(px, py) })
        }
        root.x = pos.x
        root.y = pos.y
        show()
        requestActivate()
    }

    // The camera's narrowed list again: its count, and each item's current value.
    function refresh() {
        deviceAdapter.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List()
        const n = componentsProvider.qualityCount()
        numberLabel.text = Logic.countText(qsTr("Items"), n)
        okButton.enabled = n > 0
        for (let i = 0; i < itemButtons.length; ++i)
            itemButtons[i].optionSelect(deviceAdapter[itemButtons[i].target])
    }

    function endFilter(how) {
        filterActive = false
        return deviceAdapter.adp_KRV_func_api_MovieFilter_Ctrl_End(how)
    }

    function ok() {
        const wasActive = filterActive
        if (endFilter(KT.Utilities.MFC_SUBMIT) !== KT.DeviceAdapter.Ternary_True) {
            // The camera is still filtering: the window stays.
            filterActive = wasActive
            return
        }
        detail.dismiss()
        submit()
        hide()
    }

    function cancel() {
        endFilter(KT.Utilities.MFC_CANCEL)
        detail.dismiss()
        closed()
        hide()
    }

    // Hidden without OK or Cancel: the filter mode ends as a cancel would end it.
    function dismiss() {
        detail.dismiss()
        if (filterActive)
            endFilter(KT.Utilities.MFC_CANCEL)
        hide()
    }
    onClosing: dismiss()
    // Escape closes an open value list first, then the window as Cancel does.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: detail.visible ? detail.dismiss() : root.cancel()
    }

    function refreshShown() {
        if (root.visible)
            refresh()
    }
    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onMovieFrameRateInnerChanged() { root.refreshShown() }
        function onMoviePixelInnerChanged() { root.refreshShown() }
        function onMovieCompressMethodInnerChanged() { root.refreshShown() }
        function onMovieVFRInnerChanged() { root.refreshShown() }
        function onMovieHLGInnerChanged() { root.refreshShown() }
    }

    Rectangle {
        objectName: "filterBody"
        x: root.borderWidth
        y: root.borderWidth
        width: root.width - 2 * root.borderWidth
        height: root.height - 2 * root.borderWidth
        color: "black"

        Rectangle {
            id: header
            width: parent.width
            height: 36
            color: "#07090d"
            KTStylishText {
                id: titleText
                objectName: "filterTitle"
                type: KT.KTStyle.text_style_buttonTitle
                x: 8
                width: parent.width / 2
                height: parent.height
                text: qsTr("Filter condition")
            }
            KTStylishText {
                id: numberLabel
                objectName: "numberText"
                type: KT.KTStyle.text_style_buttonTitle
                x: parent.width / 2
                width: parent.width / 2 - 8
                height: parent.height
                horizontalAlignment: Text.AlignRight
            }
        }

        Column {
            y: header.height
            width: parent.width
            component Item_: KTOptionMovieQualityButton {
                width: 250
                height: root.rowHeight
                type: "optionDetailWithTextPref"
                componentsProvider: root.componentsProvider
                popup: detail
                keepPopupOpen: true
                fillColor: "black"
            }
            Item_ {
                id: frameRateButton
                objectName: "filterFrameRate"
                labelText: qsTr("Frame rate")
                target: "movieFrameRate"
            }
            Item_ {
                id: pixelButton
                objectName: "filterPixel"
                labelText: qsTr("Number of pixels")
                target: "moviePixel"
            }
            Item_ {
                id: compressionButton
                objectName: "filterCompression"
                labelText: qsTr("Compression method")
                target: "movieCompressMethod"
            }
            Item_ {
                id: vfrButton
                objectName: "filterVFR"
                labelText: qsTr("VFR")
                target: "movieVFR"
            }
            Item_ {
                id: hlgButton
                objectName: "filterHLG"
                labelText: qsTr("HLG")
                target: "movieHLG"
            }
        }

        Rectangle {
            objectName: "filterFooter"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 40
            color: "#07090d"
            KTRectangleButton {
                id: okButton
                objectName: "filterOk"
                x: 2
                y: 2
                width: parent.width / 2 - 3
                height: 36
                buttonText: qsTr("OK")
                onClicked: root.ok()
            }
            KTRectangleButton {
                objectName: "filterCancel"
                x: parent.width / 2 + 1
                y: 2
                width: parent.width / 2 - 3
                height: 36
                buttonText: qsTr("Cancel")
                onClicked: root.cancel()
            }
        }
    }

    KTMainMQFilterDetailPopup {
        id: detail
        objectName: "filterDetailPopup"
        componentsProvider: root.componentsProvider
        filterPopupHeight: root.height
    }
}
