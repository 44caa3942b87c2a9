import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"
import "../camerasettings"
import "../KTSubFunction.js" as Sub
import "KTOptionLogic.js" as Logic

// The main shooting window: the selected camera's remaining pictures and movie time, battery,
// the movie, AF/AE and shutter buttons, two grids of option buttons with their popups, the
// exposure slider, Flash and Preferences, the fold bar and a mask while the camera is busy or
// another window needs the user. Every control follows the adapter's change signals; the
// capture buttons' logic and the import of recorded movies are children of their own.
Window {
    id: root
    objectName: "mainWindow"

    signal toggleLiveView()
    signal toggleCameraList()
    signal toggleFlashView()
    signal togglePreviewView()
    signal changePreviewTypePopup()
    signal changePreviewTypeWindow()
    signal togglePreferenceView()
    signal recStart()
    signal recStop()
    signal recBulbStart()
    signal recBulbStop()
    signal liveViewStart()
    signal liveViewStop()
    signal afaeStart()
    signal afaeStop()
    signal tetherModeUpdate()

    readonly property int compactHeight: 163
    readonly property int normalHeight: 669
    property bool compact: applicationSettings.windowSize === KT.ApplicationSettings.WindowShrinked
    property int foldGoal: -1
    readonly property var palette: ({
        backgroundDark: "#07090d", backgroundLight: "#292b2d", foregroundDark: "#808080",
        foregroundLight: "#c6c6c6", hovered: "#434343", pressed: "#5c5c5c", checked: "#ffbf1f" })

    // Mask bits.
    readonly property int mode_camera: 1
    readonly property int mode_pref: 2
    readonly property int mode_streaming: 4
    readonly property int mode_live_view_menu: 8
    readonly property int mode_searchWindow: 16
    readonly property int mode_Connecting: 32
    property int maskMode: 0
    property bool connectingMask: false

    // What KTSubFunction's chains read of their importer.
    property int get_capability_err_check: 0
    property int get_value_err_check: 0
    property KT.MessageBox errorDialog: KT.MessageBox {
        title: "KARVO Zareru"
        standardButtons: KT.StandardButton.Ok
    }

    readonly property alias shutterButton: shutterButton
    readonly property alias shutterButton_dot: shutterButton_dot
    readonly property alias afButton: afButton
    readonly property alias afButton_dot: afButton_dot
    readonly property alias movieRecButton: movieRecButton
    readonly property alias captureControl: captureControl
    readonly property alias importFlow: importFlow
    readonly property alias optionComponentsProvider: optionComponentsProvider
    readonly property alias maskpanel: maskpanel
    readonly property string shutterSpeedText: btnOptionShutterSpd.optionText

    title: deviceAdapter.camName !== undefined && deviceAdapter.camName !== ""
           ? deviceAdapter.camName : "KARVO Zareru"
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint
           | Qt.WindowCloseButtonHint | Qt.MSWindowsFixedSizeDialogHint
    width: 323
    minimumWidth: 323
    maximumWidth: 323
    // The height its content takes (folded, unfolded, or on the way). The window is no higher
    // than its screen offers; the content scrolls in what is left.
    property int contentHeight: compact ? compactHeight : normalHeight
    readonly property int shownHeight: Math.min(contentHeight, windowStateSaver.roomHeight)
    // Of fixed size at every step of a fold too. Unfolding where it was left folded low, it moves
    // up as it grows, so that all of it (the fold bar too) stays on the screen.
    height: normalHeight
    minimumHeight: normalHeight
    maximumHeight: normalHeight
    onShownHeightChanged: {
        windowStateSaver.keepInView(shownHeight)
        windowStateSaver.setFixedHeight(shownHeight)
    }
    QtObject {
        Component.onCompleted: windowStateSaver.setFixedHeight(root.shownHeight)
    }
    color: palette.backgroundDark

    // ---- small helpers ------------------------------------------------------------------------------

    // A box is shown after the current handler has returned: its modal loop runs from the event
    // loop, not inside an adapter notification.
    function showBox(box, text) {
        if (text !== undefined)
            box.text = text
        if (pendingBoxes.indexOf(box) < 0)
            pendingBoxes = pendingBoxes.concat([box])
        boxTimer.start()
    }
    property var pendingBoxes: []
    Timer {
        id: boxTimer
        interval: 0
        onTriggered: {
            const boxes = root.pendingBoxes
            root.pendingBoxes = []
            for (let i = 0; i < boxes.length; ++i)
                boxes[i].visible = true
        }
    }
    // The files told since the warning was last closed, each once: the files of one shot (RAW and
    // JPEG) fail together, and the box names them all.
    property var toldTransferErrors: []
    readonly property int maxToldTransferErrors: 8
    function tellTransferError(reason, fileName) {
        if (!transferErrorDlg.visible && pendingBoxes.indexOf(transferErrorDlg) < 0)
            toldTransferErrors = []
        const told = toldTransferErrors
        for (let i = 0; i < told.length; ++i) {
            if (told[i].reason === reason && told[i].fileName === fileName)
                return
        }
        toldTransferErrors = told.concat([{ reason: reason, fileName: fileName }])
        let lines = []
        const shown = Math.min(toldTransferErrors.length, maxToldTransferErrors)
        for (let j = 0; j < shown; ++j)
            lines.push(objectcopy.transferErrorText(toldTransferErrors[j].reason, toldTransferErrors[j].fileName))
        if (toldTransferErrors.length > shown)
            lines.push("\u2026")
        // A box on screen keeps its text; shown anew, it names every file told so far.
        const onScreen = transferErrorDlg.visible
        showBox(transferErrorDlg, lines.join("<br>"))
        if (onScreen)
            transferErrorDlg.visible = false
    }
    function setMask(bit, on) {
        maskMode = on ? (maskMode | bit) : (maskMode & ~bit)
    }
    function log(text, value) {
        ktLog.log(KT.TagDef.RecLvl_Info, 0, "KTMainWindow " + text, String(value))
    }

    // ---- message boxes --------------------------------------------------------------------------------

    property KT.MessageBox settingErrorDlg: KT.MessageBox {
        objectName: "settingErrorDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
        text: qsTr("setting_error_message")
    }
    property KT.MessageBox cameraErrorDlg: KT.MessageBox {
        objectName: "cameraErrorDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Critical
        standardButtons: KT.StandardButton.Ok
    }
    property KT.MessageBox wbErrorDlg: KT.MessageBox {
        objectName: "wbErrorDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
        text: qsTr("wb_error_message")
    }
    property KT.MessageBox memoryCardNothingDlg: KT.MessageBox {
        objectName: "memoryCardNothingDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
        text: qsTr("sd_error_message_1")
    }
    property KT.MessageBox movieTypeChangeRequestDlg: KT.MessageBox {
        objectName: "movieTypeChangeRequestDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Critical
        standardButtons: KT.StandardButton.Ok
        text: qsTr("confirm_message_14")
    }
    // The copy failures, like every message box, hold every window until OK (application-modal):
    // the user learns that nothing is being saved before shooting on.
    property KT.MessageBox fileCopyFailedDlg: KT.MessageBox {
        objectName: "fileCopyFailedDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
        text: qsTr("Failed to copy the file.")
    }
    // A received file that could not be saved: its name and why.
    property KT.MessageBox transferErrorDlg: KT.MessageBox {
        objectName: "transferErrorDlg"
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
    }
    // Texts of the capture and import flows, which live in this context.
    readonly property var flowKeys: [QT_TR_NOOP("sd_error_message_1"), QT_TR_NOOP("sd_error_message_2"),
        QT_TR_NOOP("sd_error_message_3"), QT_TR_NOOP("sd_error_message_4"),
        QT_TR_NOOP("confirm_message_1"), QT_TR_NOOP("confirm_message_2"), QT_TR_NOOP("confirm_message_3"),
        QT_TR_NOOP("confirm_message_4"), QT_TR_NOOP("confirm_message_5"), QT_TR_NOOP("confirm_message_6"),
        QT_TR_NOOP("confirm_message_7"), QT_TR_NOOP("confirm_message_8"), QT_TR_NOOP("confirm_message_9"),
        QT_TR_NOOP("confirm_message_10"), QT_TR_NOOP("confirm_message_11"), QT_TR_NOOP("confirm_message_12"),
        QT_TR_NOOP("confirm_message_13"), QT_TR_NOOP("confirm_message_15"), QT_TR_NOOP("confirm_message_16"),
        QT_TR_NOOP("confirm_message_17"), QT_TR_NOOP("confirm_message_18"), QT_TR_NOOP("confirm_message_19"),
        QT_TR_NOOP("confirm_message_20"), QT_TR_NOOP("confirm_message_21"), QT_TR_NOOP("confirm_message_22")]
    // The contents of the camera's error codes.
    readonly property var errorKeys: [QT_TR_NOOP("ERR-9"), QT_TR_NOOP("ERR-11"), QT_TR_NOOP("ERR-12"),
        QT_TR_NOOP("ERR-14"), QT_TR_NOOP("ERR-16"), QT_TR_NOOP("ERR-56"), QT_TR_NOOP("ERR-70"),
        QT_TR_NOOP("ERR-104"), QT_TR_NOOP("ERR-107"), QT_TR_NOOP("ERR-108"), QT_TR_NOOP("ERR-129"),
        QT_TR_NOOP("ERR-130"), QT_TR_NOOP("ERR-186"), QT_TR_NOOP("ERR-188"), QT_TR_NOOP("ERR-369"),
        QT_TR_NOOP("ERR-378"), QT_TR_NOOP("ERR-387"), QT_TR_NOOP("ERR-388"), QT_TR_NOOP("ERR-389"),
        QT_TR_NOOP("ERR-390"), QT_TR_NOOP("ERR-396"), QT_TR_NOOP("ERR-397"), QT_TR_NOOP("ERR-461"),
        QT_TR_NOOP("ERR-463"), QT_TR_NOOP("ERR-464"), QT_TR_NOOP("ERR-466"), QT_TR_NOOP("ERR-467"),
        QT_TR_NOOP("ERR-468"), QT_TR_NOOP("ERR-469"), QT_TR_NOOP("ERR-470"), QT_TR_NOOP("ERR-471"),
        QT_TR_NOOP("ERR-472"), QT_TR_NOOP("ERR-486"), QT_TR_NOOP("ERR-487"), QT_TR_NOOP("ERR-488"),
        QT_TR_NOOP("ERR-499"), QT_TR_NOOP("ERR-500"), QT_TR_NOOP("ERR-527"), QT_TR_NOOP("ERR-529"),
        QT_TR_NOOP("ERR-588"), QT_TR_NOOP("ERR-598"), QT_TR_NOOP("ERR-610"), QT_TR_NOOP("ERR-611"),
        QT_TR_NOOP("ERR-612"), QT_TR_NOOP("ERR-613"), QT_TR_NOOP("ERR-614"), QT_TR_NOOP("ERR-615"),
        QT_TR_NOOP("ERR-617"), QT_TR_NOOP("ERR-618"), QT_TR_NOOP("ERR-621"), QT_TR_NOOP("ERR-622"),
        QT_TR_NOOP("ERR-624"), QT_TR_NOOP("ERR-625"), QT_TR_NOOP("ERR-626"), QT_TR_NOOP("ERR-629"),
        QT_TR_NOOP("ERR-630"), QT_TR_NOOP("ERR-631"), QT_TR_NOOP("ERR-632"), QT_TR_NOOP("ERR-633"),
        QT_TR_NOOP("ERR-634"), QT_TR_NOOP("ERR-635"), QT_TR_NOOP("ERR-636"), QT_TR_NOOP("ERR-639"),
        QT_TR_NOOP("ERR-640"), QT_TR_NOOP("ERR-641"), QT_TR_NOOP("ERR-644"), QT_TR_NOOP("ERR-646"),
        QT_TR_NOOP("ERR-647"), QT_TR_NOOP("ERR-649"), QT_TR_NOOP("ERR-650"), QT_TR_NOOP("ERR-652"),
        QT_TR_NOOP("ERR-655"), QT_TR_NOOP("ERR-656"), QT_TR_NOOP("ERR-660"), QT_TR_NOOP("ERR-661"),
        QT_TR_NOOP("ERR-662"), QT_TR_NOOP("ERR-663")]

    // ---- the children --------------------------------------------------------------------------------

    KTLogCollector { id: ktLog }
    function storePlace() { windowStateSaver.store() }

    KTWindowStateSaver {
        id: windowStateSaver
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Main
        defaultWidth: root.minimumWidth
        defaultHeight: root.height
        contentHeight: root.contentHeight
    }
    KTOptionComponentsProvider {
        id: optionComponentsProvider
        creativeVideoPopup: optionSubButtonPopup
    }
    KTCaptureController {
        id: captureControl
        window: root
        importFlow: importFlow
    }
    KTMovieImport {
        id: importFlow
        window: root
        capture: captureControl
    }

    // ---- layout ------------------------------------------------------------------------------------------

    KTScrollArea {
        id: scroller
        objectName: "mainScroller"
        anchors.fill: parent
        contentHeight: root.contentHeight
        windowContentWidth: 323

        Column {
            id: content
            width: 323
            spacing: 0

            Rectangle {
                id: topPanel
                objectName: "topPanel"
                width: 323
                height: 142
                color: root.palette.backgroundLight

                Rectangle {
                    x: 160
                    y: 53
                    width: 92
                    height: 76
                    color: root.palette.backgroundDark
                }
                KTRectangleButton {
                    id: liveViewButton
                    objectName: "liveViewButton"
                    x: 8
                    y: 8
                    width: 55
                    height: 30
                    buttonText: qsTr("LV")
                    toolTipText: qsTr("LIVE VIEW")
                    onClicked: root.toggleLiveView()
                }
                KTRectangleButton {
                    id: cameraListButton
                    objectName: "cameraListButton"
                    x: liveViewButton.x + liveViewButton.width + 10
                    y: 8
                    width: 70
                    height: 30
                    buttonText: qsTr("CAMERA")
                    toolTipText: qsTr("CAMERA LIST")
                    onClicked: root.toggleCameraList()
                }
                Column {
                    x: 170
                    y: 6
                    width: 50
                    Image { anchors.horizontalCenter: parent.horizontalCenter; source: "qrc:/images/main_picture.svg" }
                    Text {
                        id: pictureAvailableText
                        objectName: "pictureAvailableText"
                        width: 50
                        horizontalAlignment: Text.AlignHCenter
                        color: "gray"
                        font.family: utilities.getFontFamily()
                        font.pixelSize: 12
                        text: "-----"
                    }
                }
                Column {
                    x: 222
                    y: 6
                    width: 50
                    Image { anchors.horizontalCenter: parent.horizontalCenter; source: "qrc:/images/main_movie.svg" }
                    Text {
                        id: movieAvailableText
                        objectName: "movieAvailableText"
                        width: 50
                        horizontalAlignment: Text.AlignHCenter
                        color: "gray"
                        font.family: utilities.getFontFamily()
                        font.pixelSize: 12
                        text: "-----"
                    }
                }
                Image {
                    id: batteryImage
                    objectName: "batteryImage"
                    x: 276
                    y: 12
                    width: 40
                    height: 20
                    property int bar: -1
                    Canvas {
                        id: batteryBar
                        x: 3
                        y: 2
                        width: parent.width - 6
                        height: parent.height - 6
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.clearRect(0, 0, width, height)
                            if (batteryImage.bar < 0)
                                return
                            const r = batteryImage.bar
                            ctx.fillStyle = "#8d8e8f"
                            ctx.fillRect(3 + r, 2, width - r, height)
                        }
                    }
                }
                KTRoundButton {
                    id: movieRecButton
                    objectName: "movieRecButton"
                    x: 38
                    y: 61
                    diameter: 60
                    source: "qrc:/images/12_rec_off.svg"
                    fillColor: "transparent"
                    onPressed: captureControl.onMoviePressed()
                    onPressAndHold: captureControl.onMoviePressAndHold()
                    onReleased: (containsMouse) => captureControl.onMovieReleased(containsMouse)
                    onClicked: captureControl.onMovieClicked()
                }
                Text {
                    id: movieRecButtonText
                    objectName: "movieRecButtonText"
                    x: movieRecButton.x - 20
                    y: movieRecButton.y + 60
                    width: 100
                    height: 20
                    horizontalAlignment: Text.AlignHCenter
                    color: "#c6c6c6"
                    font.family: utilities.getFontFamily()
                    font.pixelSize: 11
                }
                KTRoundButton {
                    id: afButton
                    objectName: "afButton"
                    x: 122
                    y: 53
                    diameter: 76
                    source: "qrc:/images/464_af_ae.svg"
                    fillColor: "transparent"
                    onPressed: captureControl.onAfPressed()
                    onPressAndHold: captureControl.onAfPressAndHold()
                    onReleased: (containsMouse) => captureControl.onAfReleased(containsMouse)
                    onClicked: captureControl.onAfClicked()
                }
                Image {
                    id: afButton_dot
                    objectName: "afButton_dot"
                    x: afButton.x + afButton.width / 2 - 5
                    y: afButton.y + afButton.height - 2
                    source: "qrc:/images/526_afae_point_normal.svg"
                }
                KTRoundButton {
                    id: shutterButton
                    objectName: "shutterButton"
                    x: 214
                    y: 53
                    diameter: 76
                    source: "qrc:/images/15_shutter.svg"
                    fillColor: "transparent"
                    onPressed: captureControl.onShutterPressed()
                    onPressAndHold: captureControl.onShutterPressAndHold()
                    onReleased: (containsMouse) => captureControl.onShutterReleased(containsMouse)
                    onClicked: captureControl.onShutterClicked()
                    onCanceled: captureControl.onShutterCanceled()
                }
                Image {
                    id: shutterButton_dot
                    objectName: "shutterButton_dot"
                    x: shutterButton.x + shutterButton.width / 2 - 5
                    y: shutterButton.y + shutterButton.height - 2
                    source: "qrc:/images/530_shutter_point_normal.svg"
                }
            }

            Rectangle {
                width: 323
                height: 1
                color: root.palette.backgroundDark
            }

            Grid {
                id: firstMainRec
                objectName: "firstMainRec"
                columns: 3
                spacing: 1
                width: 323
                height: 155

                KTOptionButton {
                    id: btnOptionRecordingMode
                    objectName: "btnOptionRecordingMode"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("ShootingMode")
                    target: "recordingMode"
                    popupTitle: qsTr("ShootingMode")
                    popup: optionRecordingModeButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionRecordingMode"
                }
                KTOptionButton {
                    id: btnOptionAperture
                    objectName: "btnOptionAperture"
                    width: 107; height: 77
                    type: "optionWithTextReal"
                    fontPixelSize: 20
                    labelText: qsTr("Aperture")
                    target: "aperture"
                    popupTitle: qsTr("Aperture")
                    popup: optionButtonPopup
                    keepPopupOpen: true
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionAperture"
                }
                KTOptionButton {
                    id: btnOptionShutterSpd
                    objectName: "btnOptionShutterSpd"
                    width: 107; height: 77
                    type: "optionWithStyledSelectedText"
                    fontPixelSize: 20
                    labelText: qsTr("SS")
                    target: "shutterSpeed"
                    popupTitle: qsTr("SS")
                    popup: optionButtonPopup
                    keepPopupOpen: true
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionShutterSpd"
                }
                KTOptionDriveModeButton {
                    id: btnOptionDriveMode
                    objectName: "btnOptionDriveMode"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("Drive Mode")
                    target: "driveMode"
                    popupTitle: qsTr("Drive Mode")
                    keepPopupOpen: true
                    driveModePopup: optionButtonDriveModePopup
                    generalPopup: optionDriveModeButtonPopup
                    selfTimerPopup: optionButtonSelfTimerPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionDriveMode"
                }
                KTOptionButton {
                    id: btnOptionWhiteBalance
                    objectName: "btnOptionWhiteBalance"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("WB")
                    target: "whiteBalance"
                    popupTitle: qsTr("WB")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionWhiteBalance"
                }
                KTOptionButton {
                    id: btnOptionIso
                    objectName: "btnOptionIso"
                    width: 107; height: 77
                    type: "optionWithTextReal"
                    fontPixelSize: 20
                    labelText: qsTr("ISO")
                    target: "iso"
                    popupTitle: qsTr("ISO")
                    popup: optionButtonPopup
                    keepPopupOpen: true
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionIso"
                }
            }

            Rectangle {
                width: 323
                height: 74
                color: root.palette.backgroundDark
                KTFlashSlider {
                    id: sliderExposure
                    objectName: "sliderExposure"
                    width: 323
                    height: 74
                    optionText: qsTr("Exposure")
                    type: slider_type_exposure
                    windowType: slider_window_main
                    target: "exposureVal"
                }
            }

            Grid {
                id: secMainRec
                objectName: "secMainRec"
                columns: 3
                spacing: 1
                width: 323
                height: 233

                KTOptionButton {
                    id: pictureSizeButton
                    objectName: "pictureSizeButton"
                    width: 107; height: 77
                    type: "optionWithStyledTextPictureSize"
                    labelText: qsTr("Picture Size")
                    target: "pictureSize"
                    popupTitle: qsTr("Picture Size")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "pictureSizeButton"
                }
                KTOptionButton {
                    id: btnOptionImgInfoQuality
                    objectName: "btnOptionImgInfoQuality"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("Picture Quality")
                    target: "imgInfoQuality"
                    popupTitle: qsTr("Picture Quality")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionImgInfoQuality"
                }
                KTOptionMovieQualityButton {
                    id: movieConfigQualityButton
                    objectName: "movieConfigQualityButton"
                    width: 107; height: 77
                    type: "optionDetailWithImagePopup"
                    labelText: qsTr("Motion Picture Quality")
                    target: "recMovie"
                    popupTitle: qsTr("Motion Picture Quality")
                    popup: movieQualityPopup
                    keepPopupOpen: true
                    isDetail: true
                    componentsProvider: mqComponentsProvider
                    onClicked: root.movieQualityClicked()
                }
                KTOptionButton {
                    id: btnOptionFocusMode
                    objectName: "btnOptionFocusMode"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("Focus Mode")
                    target: "focusMode"
                    popupTitle: qsTr("Focus Mode")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionFocusMode"
                }
                KTOptionButton {
                    id: btnOptionAutoFocusMode
                    objectName: "btnOptionAutoFocusMode"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("AF Mode")
                    target: "autoFocusMode"
                    popupTitle: qsTr("AF Mode")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionAutoFocusMode"
                }
                KTOptionButton {
                    id: btnOptionPhotoStyle
                    objectName: "btnOptionPhotoStyle"
                    width: 107; height: 77
                    type: "optionWithImagePopup"
                    labelText: qsTr("Photo Style")
                    target: "photoStyle"
                    popupTitle: qsTr("Photo Style")
                    keepPopupOpen: true
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionPhotoStyle"
                    onClicked: root.photoStyleClicked()
                }
                KTOptionButton {
                    id: btnOptionMeteringMode
                    objectName: "btnOptionMeteringMode"
                    width: 107; height: 77
                    type: "optionWithImage"
                    labelText: qsTr("Metering Mode")
                    target: "meteringMode"
                    popupTitle: qsTr("Metering Mode")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionMeteringMode"
                }
                KTOptionButton {
                    id: btnOptionWBKSet
                    objectName: "btnOptionWBKSet"
                    width: 107; height: 77
                    type: "optionWithStyledSelectedText"
                    labelText: qsTr("WB Color Temp.")
                    target: "whiteBalanceKSet"
                    popupTitle: qsTr("WB Color Temp.")
                    popup: optionButtonPopup
                    componentsProvider: optionComponentsProvider
                    logCol: ktLog
                    logFile: "btnOptionWBKSet"
                }
                KTRectangleButton {
                    id: btnWBAdjust
                    objectName: "btnWBAdjust"
                    width: 107; height: 77
                    type: "optionWithStyledSelectedText"
                    fillColor: root.palette.backgroundDark
                    labelText: qsTr("WB Tuning")
                    onClicked: root.openWindowPopup("KTMainWBPopup")
                }
            }

            Rectangle {
                width: 323
                height: 40
                color: root.palette.backgroundDark
                KTRectangleButton {
                    id: flashButton
                    objectName: "flashButton"
                    x: 2
                    y: 2
                    width: 158
                    height: 36
                    buttonText: qsTr("Flash")
                    onClicked: root.toggleFlashView()
                }
                KTRectangleButton {
                    id: settingButton
                    objectName: "settingButton"
                    x: 163
                    y: 2
                    width: 158
                    height: 36
                    buttonText: qsTr("Preferences")
                    onClicked: root.togglePreferenceView()
                }
            }
        }

        KTAbstractButton {
            id: windowsizebutton
            objectName: "windowsizebutton"
            anchors.bottom: parent.bottom
            width: 323
            height: 19
            source: root.compact ? "qrc:/images/button_expand.svg" : "qrc:/images/button_shrink.svg"
            Rectangle {
                z: -1
                anchors.fill: parent
                color: windowsizebutton.currentColor
            }
            MouseArea {
                anchors.fill: parent
                enabled: windowsizebutton.enabled
                hoverEnabled: true
                onEntered: windowsizebutton.mouseInside = true
                onExited: windowsizebutton.mouseInside = false
                onClicked: root.foldClicked()
            }
        }
    }

    Rectangle {
        id: maskpanel
        objectName: "maskpanel"
        anchors.fill: parent
        z: 50
        color: "black"
        opacity: 0.5
        visible: root.maskMode !== 0 || root.connectingMask
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            // On the press, as every list closes: a press that moves before its release still
            // closes the movie-quality window.
            onPressed: root.closeWindowPopup("KTMainMovieQualityPopup")
        }
    }

    // ---- popups ----------------------------------------------------------------------------------------

    KTOptionButtonPopup { id: optionButtonPopup; objectName: "optionButtonPopup" }
    KTOptionButtonPopup { id: optionDriveModeButtonPopup; objectName: "optionDriveModeButtonPopup" }
    KTOptionButtonPopup { id: optionRecordingModeButtonPopup; objectName: "optionRecordingModeButtonPopup" }
    KTOptionButtonPopup { id: optionSubButtonPopup; objectName: "optionSubButtonPopup"; z: 110 }
    KTOptionButtonSelfTimerPopup {
        id: optionButtonSelfTimerPopup
        objectName: "optionButtonSelfTimerPopup"
        componentsProvider: optionComponentsProvider
    }
    KTOptionButtonDriveModePopup {
        id: optionButtonDriveModePopup
        objectName: "optionButtonDriveModePopup"
        componentsProvider: optionComponentsProvider
    }
    KTCCPopup { id: ccPopup; objectName: "ccPopup" }

    // ---- the movie-quality window ------------------------------------------------------------------------

    KTMainMQComponentsProvider { id: mqComponentsProvider; objectName: "mqComponentsProvider" }
    KTMainMovieQualityPopup {
        id: movieQualityPopup
        componentsProvider: mqComponentsProvider
        transientParent: root
    }
    // Closed with the other side popups (cancelSidePopups, the mask) through windowPopups.
    QtObject {
        Component.onCompleted: root.windowPopups["KTMainMovieQualityPopup"] = movieQualityPopup
    }
    // Opened at the window's centre on its screen, or closed when it is open.
    function movieQualityClicked() {
        if (movieQualityPopup.visible) {
            movieQualityPopup.dismiss()
            return
        }
        const b = movieConfigQualityButton
        b.popupX = x + width / 2
        b.popupY = y + height / 2
        b.virtualX = Screen.virtualX
        b.virtualY = Screen.virtualY
        b.clickCustomSub()
    }
    // The quality list follows the camera's frequency, qualities and format; then the button.
    function movieQualityDetails() {
        if (deviceAdapter.validDisplayMovQuality() !== KT.DeviceAdapter.Ternary_True)
            deviceAdapter.updateDisplayMovQuality()
        if (deviceAdapter.validDisplayMovQuality() === KT.DeviceAdapter.Ternary_True)
            deviceAdapter.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List()
        else
            deviceAdapter.adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data()
        recMovieSetting()
    }
    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onSystemFrequencyChanged() { root.movieQualityDetails() }
        function onRecMovieFlgNumChanged() { root.movieQualityDetails() }
        function onMotionPictureFormatChanged() { root.movieQualityDetails() }
        function onRecMovieInnerChanged() { root.recMovieSetting() }
    }

    // The popups of other windows' documents (white-balance tuning, photo style, movie quality),
    // created when their documents are there.
    property var windowPopups: ({})
    function windowPopup(name) {
        if (windowPopups[name] !== undefined)
            return windowPopups[name]
        let popup = null
        for (const folder of ["qrc:/qml/capture/", "qrc:/qml/camerasettings/"]) {
            const c = Qt.createComponent(folder + name + ".qml", Component.PreferSynchronous)
            if (c.status === Component.Ready) {
                popup = c.createObject(contentItem)
                break
            }
        }
        if (popup === null)
            console.log("KTMainWindow: the popup " + name + " is missing")
        const all = windowPopups
        all[name] = popup
        windowPopups = all
        return popup
    }
    function openWindowPopup(name) {
        const popup = windowPopup(name)
        if (popup === null)
            return
        if (popup.visible) {
            closeWindowPopup(name)
            return
        }
        if (name === "KTMainWBPopup")
            wbPopupSetup(popup)
        // Centred on the window.
        popup.present(x + width / 2, y + height / 2)
    }
    function closeWindowPopup(name) {
        const popup = windowPopups[name]
        if (popup === undefined || popup === null || !popup.visible)
            return
        popup.cancel()
    }
    // The side windows (white balance, creative control, movie quality, photo style) show the
    // settings of one recording and drive state. A refresh that finds the state it last saw
    // (capability reads, status changes, the connection's own first refreshes) keeps them open;
    // only a new state closes them. A value not yet read (-1, or the first refresh after
    // connecting, which closes them itself) is no change.
    property var sideStates: ({})
    function sideStateChanged(kind, state) {
        const before = sideStates[kind]
        sideStates[kind] = state
        if (before === undefined)
            return false
        for (let i = 0; i < state.length; ++i) {
            if (before[i] !== state[i] && before[i] !== -1 && state[i] !== -1)
                return true
        }
        return false
    }
    function cancelSidePopups() {
        closeWindowPopup("KTMainWBPopup")
        closeWindowPopup("KTMainMovieQualityPopup")
        forceClosePhotoStylePopup()
        if (ccPopup.visible)
            ccPopup.dismiss()
    }
    // ---- the photo-style window ------------------------------------------------------------------
    // Its button opens it centred on this window through clickCustomSub, or hides it when open
    // (a bare dismiss: the camera's backup stays until the window's next Ok, Cancel or close).
    function photoStyleClicked() {
        const popup = windowPopup("KTMainPhotoStylePopup")
        if (popup === null)
            return
        if (popup.visible) {
            popup.dismiss()
            return
        }
        const b = btnOptionPhotoStyle
        b.popup = popup
        b.popupX = x + width / 2
        b.popupY = y + height / 2
        b.virtualX = x + width / 2
        b.virtualY = y + height / 2
        b.clickCustomSub()
    }
    function forceClosePhotoStylePopup() {
        const popup = windowPopups["KTMainPhotoStylePopup"]
        if (popup !== undefined && popup !== null && popup.visible)
            popup.forceClose()
    }

    function closeDrivePopups() {
        btnOptionDriveMode.forceClosePopup()
    }

    // ---- the recording-mode button ---------------------------------------------------------------------

    // The recording-mode button opens the popup of its target: the creative-control grid for the
    // filters (set by recordingModeSetting), the recording-mode list otherwise.
    function recordingModeClicked() {
        btnOptionRecordingMode.clickSub()
    }

    function exposureCounterpart(prefix) {
        switch (deviceAdapter.recordingMode) {
        case KT.Utilities.RM_ProgramAE: return KT.Utilities[prefix + "ProgramAE"]
        case KT.Utilities.RM_AperturePriorityAE: return KT.Utilities[prefix + "AperturePriorityAE"]
        case KT.Utilities.RM_ShutterPriorityAE: return KT.Utilities[prefix + "ShutterPriorityAE"]
        default: return KT.Utilities[prefix + "ManualExposure"]
        }
    }

    function setRecordingButton(target, value, popup, title, state) {
        const b = btnOptionRecordingMode
        b.target = target
        b.popup = popup
        b.popupTitle = title
        b.optionSelect(value)
        if (state === "enabled") {
            b.optionOpen = true
            b.disabled = false
        } else if (state === "disabled") {
            b.optionOpen = false
            b.disabled = true
        }
    }

    function recordingModeSetting() {
        settingErrorDlg.visible = false
        optionRecordingModeButtonPopup.dismissRecordingMode()
        // Picking the creative-video row writes the mode and opens its list at once, and the
        // write tells its own value: the list stays for as long as the mode is creative video.
        if (deviceAdapter.recordingMode !== KT.Utilities.RM_CreativeVideo)
            optionSubButtonPopup.dismiss()
        if (sideStateChanged("recording", [deviceAdapter.recordingMode, deviceAdapter.shotModeStatus,
                                           deviceAdapter.motionPictureFormat]))
            cancelSidePopups()
        const shownBefore = [btnOptionRecordingMode.target, btnOptionRecordingMode.value]
        const mode = deviceAdapter.recordingMode
        const capable = (deviceAdapter.recordingModeCapabilityNum() || 0) > 0
        const shootingMode = qsTr("ShootingMode")
        const shot = deviceAdapter.shotModeStatus
        const japanese = optionComponentsProvider.japanese
        const rp = optionRecordingModeButtonPopup
        if (mode === KT.Utilities.RM_ProgramAE || mode === KT.Utilities.RM_AperturePriorityAE
                || mode === KT.Utilities.RM_ShutterPriorityAE || mode === KT.Utilities.RM_ManualExposure) {
            if (shot === KT.Utilities.Shot_Mode_Status_Photo) {
                const dial = deviceAdapter.photoExposure === KT.Utilities.RM_PE_Dial
                setRecordingButton("photoExposure", dial ? exposureCounterpart("RM_PE_") : deviceAdapter.photoExposure,
                                   rp, qsTr("Photo"), dial ? "disabled" : "enabled")
            } else if (shot === KT.Utilities.Shot_Mode_Status_Movie) {
                deviceAdapter.updateCreativeVideoMode()
                const dial = deviceAdapter.creativeVideoAE === KT.Utilities.RM_CV_Dial
                setRecordingButton("creativeVideoAE", dial ? exposureCounterpart("RM_CV_") : deviceAdapter.creativeVideoAE,
                                   rp, qsTr("Movie"), dial ? "disabled" : "enabled")
            } else if (shot === KT.Utilities.Shot_Mode_Status_Slow_Quick) {
                const dial = deviceAdapter.sqMotion === KT.Utilities.RM_CV_Dial
                setRecordingButton("sqMotion", dial ? exposureCounterpart("RM_CV_") : deviceAdapter.sqMotion,
                                   rp, qsTr("SQMotion"), dial ? "disabled" : "enabled")
            } else {
                setRecordingButton("recordingMode", mode, rp, shootingMode, capable ? "enabled" : "disabled")
            }
        } else if (mode === KT.Utilities.RM_CreativeControl) {
            const t = japanese ? "creativeControlFilter" : "creativeControlFilterRatin"
            setRecordingButton(t, deviceAdapter[t], ccPopup, qsTr("CreativeControl"), "enabled")
        } else if (mode === KT.Utilities.RM_CreativeVideo) {
            if (capable)
                setRecordingButton("recordingMode", mode, rp, shootingMode, "enabled")
            else
                setRecordingButton("creativeVideoAE", deviceAdapter.creativeVideoAE, rp, qsTr("CreativeVideo"), "enabled")
        } else if (mode === KT.Utilities.RM_IntelligentAuto) {
            setRecordingButton("intelligentAutoMode", deviceAdapter.intelligentAutoMode, rp, qsTr("IntelligentAuto"), "enabled")
        } else if (mode === KT.Utilities.RM_Custom1 || mode === KT.Utilities.RM_Custom2) {
            setRecordingButton("recordingMode", mode, rp, shootingMode, capable ? "enabled" : "disabled")
        } else if (mode === KT.Utilities.RM_Custom3 || mode === KT.Utilities.RM_Custom4 || mode === KT.Utilities.RM_Custom5) {
            if (capable) {
                setRecordingButton("recordingMode", mode, rp, shootingMode, "enabled")
            } else if (deviceAdapter.custom3Set === KT.Utilities.RM_C3_SetOFF || deviceAdapter.camSupportPowerSaving) {
                setRecordingButton("recordingMode", mode, rp, shootingMode, "disabled")
            } else {
                const n = mode === KT.Utilities.RM_Custom3 ? 3 : mode === KT.Utilities.RM_Custom4 ? 4 : 5
                setRecordingButton("custom" + n + "Set", deviceAdapter.custom3Set, rp,
                                   n === 3 ? qsTr("Custom3") : n === 4 ? qsTr("Custom4") : qsTr("Custom5"), "enabled")
            }
        } else if (mode === KT.Utilities.RM_SQMotion) {
            setRecordingButton("sqMotion", deviceAdapter.sqMotion, rp, qsTr("SQMotion"), "enabled")
        } else if (mode >= KT.Utilities.RM_Custom6 && mode <= KT.Utilities.RM_Custom12) {
            setRecordingButton("recordingMode", mode, rp, shootingMode, "enabled")
        }
        // A new mode offers other apertures, shutter speeds and ISOs than an open list shows.
        if (shownBefore[0] !== btnOptionRecordingMode.target || shownBefore[1] !== btnOptionRecordingMode.value)
            closeExposureLists()
        const wb = windowPopups["KTMainWBPopup"]
        if (wb)
            wb.recordingModeSetting(mode)
        wbTuningText()
        focusModeSetting()
    }
    // The sub-settings of the recording mode re-select the button's value.
    function recordingSubSetting(target) {
        if (btnOptionRecordingMode.target === target)
            recordingModeSetting()
    }

    // ---- the drive-mode button ----------------------------------------------------------------------------

    function driveModeSetting() {
        settingErrorDlg.visible = false
        closeDrivePopups()
        if (sideStateChanged("drive", [deviceAdapter.driveMode]))
            cancelSidePopups()
        const b = btnOptionDriveMode
        const d = deviceAdapter.driveMode
        let target = "driveMode"
        let title = b.popupTitle
        let open = false
        switch (d) {
        case KT.Utilities.DM_Burst: target = "burstSpeed"; title = qsTr("Burst"); open = true; break
        case KT.Utilities.DM_Burst1: target = "burstSpeed1"; title = qsTr("Burst1"); open = true; break
        case KT.Utilities.DM_Burst2: target = "burstSpeed2"; title = qsTr("Burst"); open = true; break
        case KT.Utilities.DM_SelfTimer: target = "selfTimer"; title = qsTr("SelfTimer"); open = true; break
        case KT.Utilities.DM_4K6K: target = "picture4K6K"; title = qsTr("4K6K"); open = true; break
        case KT.Utilities.DM_Focus: target = "focusSelect"; title = qsTr("Focus"); open = true; break
        case KT.Utilities.DM_Komadori: open = true; break
        default: break
        }
        b.target = target
        b.popupTitle = target === "driveMode" ? qsTr("Drive Mode") : title
        b.optionOpen = open
        const value = target === "driveMode" ? d
                    : target.indexOf("burstSpeed") === 0 ? deviceAdapter.burstSpeed : deviceAdapter[target]
        b.optionSelect(value)
        btnOptionAperture.forceClosePopup()
        btnOptionShutterSpd.forceClosePopup()
        btnOptionIso.forceClosePopup()
        cardStatusSetting()
    }
    function closeExposureLists() {
        btnOptionAperture.forceClosePopup()
        btnOptionShutterSpd.forceClosePopup()
        btnOptionIso.forceClosePopup()
    }
    // A sub-setting of the drive mode re-selects the button's value only: the user's own write
    // signals too, and the list it was made in stays open (a custom delay is picked in the
    // self-timer list before the custom self-timer itself).
    function driveSubSetting(targets) {
        const b = btnOptionDriveMode
        if (targets.indexOf(b.target) >= 0)
            b.optionSelect(b.target.indexOf("burstSpeed") === 0 ? deviceAdapter.burstSpeed : deviceAdapter[b.target])
    }

    // ---- the other setting functions ----------------------------------------------------------------------

    function plainSetting(button, value, unknown) {
        if (unknown !== undefined && value === unknown)
            return
        button.optionSelect(value)
    }
    function apertureSetting() { plainSetting(btnOptionAperture, deviceAdapter.aperture) }
    function whiteBalanceSetting() { plainSetting(btnOptionWhiteBalance, deviceAdapter.whiteBalance) }
    function photoStyleSetting() { plainSetting(btnOptionPhotoStyle, deviceAdapter.photoStyle, -1) }
    function imgInfoQualitySetting() { plainSetting(btnOptionImgInfoQuality, deviceAdapter.imgInfoQuality, KT.Utilities.ImgInfoQ_Unknown) }
    function meteringModeSetting() { plainSetting(btnOptionMeteringMode, deviceAdapter.meteringMode, KT.Utilities.MM_Unknown) }
    function whiteBalanceKSetSetting() { plainSetting(btnOptionWBKSet, deviceAdapter.whiteBalanceKSet, KT.Utilities.WBK_Unknown) }
    function pictureSizeSetting() { plainSetting(pictureSizeButton, deviceAdapter.pictureSize) }
    function recMovieSetting() { plainSetting(movieConfigQualityButton, deviceAdapter.recMovie) }
    function exposureSetting() {
        if (deviceAdapter.exposureRangeMax !== undefined && deviceAdapter.exposureRangeMax >= 0)
            sliderExposure.maxRange = deviceAdapter.exposureRangeMax
        if (deviceAdapter.exposureRangeMin !== undefined && deviceAdapter.exposureRangeMin >= 0)
            sliderExposure.minRange = deviceAdapter.exposureRangeMin
        if (deviceAdapter.exposureVal !== undefined && deviceAdapter.exposureVal >= 0)
            sliderExposure.curIndex = deviceAdapter.exposureVal
    }

    function shutterSpeedSetting() {
        const b = btnOptionShutterSpd
        if (deviceAdapter.ssGain === KT.Utilities.SSGain_Angle_n_ISO) {
            b.target = "shutterSpeedAngle"
            b.type = "optionWithStyledTextReal"
            b.optionSelect(deviceAdapter.shutterSpeedAngle)
        } else {
            b.target = "shutterSpeed"
            b.type = "optionWithStyledSelectedText"
            b.optionSelect(deviceAdapter.shutterSpeed)
        }
    }
    function isoSetting() {
        const b = btnOptionIso
        const gain = deviceAdapter.ssGain === KT.Utilities.SSGain_Sec_n_dB
        // The ISO the camera applies under automatic (or intelligent) ISO, while it is so.
        const iso = deviceAdapter.iso
        const autoValue = deviceAdapter.isoAuto
        if ((iso === -1 || iso === -2) && (autoValue >>> 0) !== 0xFFFFFFFD) {
            b.target = "isoAuto"
            b.optionSelect(autoValue)
            return
        }
        b.target = gain ? "isoGain" : "iso"
        b.optionSelect(gain ? deviceAdapter.isoGain : deviceAdapter.iso)
    }
    function ssGainSetting() {
        shutterSpeedSetting()
        isoSetting()
    }

    function focusModeSetting() {
        const t = btnOptionDriveMode.target
        if (t === "burstSpeed" || t === "burstSpeed1" || t === "burstSpeed2")
            closeDrivePopups()
        if (deviceAdapter.focusMode !== KT.Utilities.FM_Unknown) {
            btnOptionFocusMode.optionSelect(deviceAdapter.focusMode)
            captureControl.afaeButtonSetting()
        }
    }
    function autoFocusModeSetting() {
        btnOptionAutoFocusMode.optionSelect(deviceAdapter.autoFocusMode)
        if (deviceAdapter.sFrame_info === true)
            btnOptionAutoFocusMode.enabled = false
        captureControl.afaeButtonSetting()
    }
    function sFrameInfoSetting() {
        btnOptionAutoFocusMode.isForcedDisable = deviceAdapter.sFrame_info === true
        autoFocusModeSetting()
    }

    // The tuning popup's results: written to the adapter, then the button's text refreshed.
    property bool wbPopupConnected: false
    function iaPlus() {
        return deviceAdapter.recordingMode === KT.Utilities.RM_IntelligentAuto
               && deviceAdapter.intelligentAutoMode === KT.Utilities.RM_IA_IntelligentAutoPlus
    }
    function wbPopupSetup(wb) {
        wb.recordingModeSetting()
        if (wbPopupConnected)
            return
        wbPopupConnected = true
        const apply = function (ok) {
            if (iaPlus()) {
                deviceAdapter.wbAdjustABSep = wb.valAB
                if (ok && deviceAdapter.wbAdjustABSep !== wb.valAB)
                    wb.valAB = deviceAdapter.wbAdjustABSep
            } else {
                deviceAdapter.setWbAdjust(wb.valAB, wb.valGM)
            }
            wbTuningText()
        }
        const restore = function () {
            if (iaPlus()) {
                deviceAdapter.wbAdjustABSep = wb.valAB
            } else {
                deviceAdapter.wbAdjustAB = wb.valAB
                deviceAdapter.wbAdjustGM = wb.valGM
            }
            wbTuningText()
        }
        wb.onOKClicked.connect(function () { apply(true) })
        wb.onChangeValue.connect(function () { apply(false) })
        wb.onCancelClicked.connect(restore)
        wb.onResetClicked.connect(restore)
    }

    // The WB Tuning button shows the tuning popup's formatted value.
    function wbTuningText() {
        const wb = windowPopup("KTMainWBPopup")
        let value = ""
        if (wb) {
            if (!wb.visible)
                wb.recordingModeSetting()
            value = wb.valueWBAdjustTextFormat()
        }
        btnWBAdjust.optionText = value
        btnWBAdjust.toolTipText = "<HTML>" + qsTr("WB Tuning") + (value !== "" ? "<br>" + value : "") + "</HTML>"
    }
    // The camera's adjustment goes into the tuning window (an unknown value leaves it): the
    // amber-blue value of the window's mode, and green-magenta outside intelligent auto plus.
    function wbAdjustFromCamera(separate) {
        const wb = windowPopup("KTMainWBPopup")
        if (!wb || separate !== iaPlus())
            return
        const ab = separate ? deviceAdapter.wbAdjustABSep : deviceAdapter.wbAdjustAB
        if (ab !== KT.Utilities.WBAdj_Unknown)
            wb.valAB = ab
        if (!separate && deviceAdapter.wbAdjustGM !== KT.Utilities.WBAdj_Unknown)
            wb.valGM = deviceAdapter.wbAdjustGM
        wbTuningText()
    }
    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onWbAdjustABChanged() { root.wbAdjustFromCamera(false) }
        function onWbAdjustGMChanged() { root.wbAdjustFromCamera(false) }
        function onWbAdjustABSepChanged() { root.wbAdjustFromCamera(true) }
    }

    // ---- status display ----------------------------------------------------------------------------------

    function cardNormal() {
        return deviceAdapter.statusOfCards === KT.DeviceAdapter.STOC_Normal
    }
    function batterySetting() {
        const b = Logic.battery(deviceAdapter.batteryLevel)
        batteryImage.source = b.image
        batteryImage.bar = b.bar
        batteryBar.requestPaint()
    }
    function imageFreeSpaceSetting() {
        pictureAvailableText.text = Logic.picturesText(deviceAdapter.imageFreeSpace, cardNormal())
    }
    function secondFreeSpaceSetting() {
        const seconds = deviceAdapter.secondFreeSpace
        movieAvailableText.text = Logic.movieTimeText(seconds, cardNormal())
        const full = qsTr("sd_error_message_4")
        if (cardNormal() && seconds === 0) {
            movieRecButton.toolTipText = full
            if (deviceAdapter.driveMode === KT.Utilities.DM_4K6K)
                shutterButton.toolTipText = full
        } else {
            if (movieRecButton.toolTipText === full)
                movieRecButton.toolTipText = ""
            if (shutterButton.toolTipText === full)
                shutterButton.toolTipText = ""
        }
    }
    function cardStatusSetting() {
        const c = deviceAdapter.statusOfCards
        if (c === KT.DeviceAdapter.STOC_Nocard || c === KT.DeviceAdapter.STOC_Protected || c === KT.DeviceAdapter.STOC_Error) {
            if (deviceAdapter.driveMode === KT.Utilities.DM_4K6K) {
                shutterButton.error = true
                shutterButton.toolTipText = c === KT.DeviceAdapter.STOC_Nocard ? qsTr("sd_error_message_1")
                                          : c === KT.DeviceAdapter.STOC_Protected ? qsTr("sd_error_message_2")
                                          : qsTr("sd_error_message_3")
            } else {
                shutterButton.error = false
            }
            captureControl.updateMovieRecButtonViewStatus(false, false)
        } else {
            shutterButton.error = false
            shutterButton.toolTipText = ""
            captureControl.cardStatusChanged()
        }
        imageFreeSpaceSetting()
        secondFreeSpaceSetting()
    }
    function hdmiSdiSetting() {
        const h = deviceAdapter.hdmiSdiStatus
        movieRecButtonText.text = h === KT.Utilities.HDMI_SDI_Status_HDMI_ON ? qsTr("HDMI")
                                : h === KT.Utilities.HDMI_SDI_Status_SDI_ON ? qsTr("SDI")
                                : h === KT.Utilities.HDMI_SDI_Status_HDMI_SDI_ON ? qsTr("HDMI / SDI") : ""
        captureControl.updateMovieRecButtonViewStatus(false, true)
    }

    // ---- camera status -----------------------------------------------------------------------------------

    function busyStatus(s) {
        return s === KT.Utilities.CamStatus_MovRec_Others || s === KT.Utilities.CamStatus_Playing
               || s === KT.Utilities.CamStatus_Processing || s === KT.Utilities.CamStatus_Menu_Displayed
    }
    function cameraStatusSetting() {
        const s = deviceAdapter.cameraStatus
        if (busyStatus(s)) {
            settingErrorDlg.visible = false
            cancelSidePopups()
            closeDrivePopups()
            const menu = s === KT.Utilities.CamStatus_Menu_Displayed
            setMask(mode_live_view_menu, menu)
            setMask(mode_camera, !menu)
            return
        }
        const recording = s === KT.Utilities.CamStatus_MovRec_4k || s === KT.Utilities.CamStatus_RemoteRec
                          || s === KT.Utilities.CamStatus_MovRemoteRec || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec
                          || s === KT.Utilities.CamStatus_RemoteRecRawHDMI
        if (maskpanel.visible)
            cameraStatusTimer.start()
        if (recording) {
            // A recording starts: its settings are not the side windows' to change any more.
            cancelSidePopups()
            importFlow.closeCaptureDlg()
            captureControl.copyFlagWhileRecording()
            captureControl.updateMovieRecButtonViewStatus(false, false)
            btnOptionDriveMode.isForcedDisable = true
            btnOptionRecordingMode.isForcedDisable = true
        } else {
            captureControl.updateMovieRecButtonViewStatus(false, false)
            btnOptionDriveMode.isForcedDisable = false
            btnOptionRecordingMode.isForcedDisable = false
        }
        driveModeSetting()
        recordingModeSetting()
        if (!recording && s !== KT.Utilities.CamStatus_IP_LiveStreaming && cardNormal()) {
            captureControl.movieRecStartFlg = false
            if (captureControl.burst6K4KRecStartFlg) {
                captureControl.burst6K4KRecStartFlg = false
                captureControl.setShutterImages(false)
            }
        }
    }

    Timer {
        id: cameraStatusTimer
        objectName: "cameraStatusTimer"
        interval: 50
        onTriggered: {
            Sub.get_sdk_capability2(false)
            if (!root.busyStatus(deviceAdapter.cameraStatus)) {
                deviceAdapter.cameraStatusComplete()
                root.setMask(root.mode_camera, false)
                root.setMask(root.mode_live_view_menu, false)
            }
        }
    }

    function connectionSetting() {
        const s = deviceAdapter.camConnectStatus
        if (s === KT.Utilities.CamConnectSts_Connecting) {
            if (!maskpanel.visible) {
                settingErrorDlg.visible = false
                cancelSidePopups()
            }
            sideStates = ({})
            connectingMask = true
        } else if (s === KT.Utilities.CamConnectSts_Unknown || s === KT.Utilities.CamConnectSts_Success
                   || s === KT.Utilities.CamConnectSts_SuccessBackground) {
            connectingMask = false
        }
    }

    // ---- tether mode, popups, errors -----------------------------------------------------------------------

    function initSetupTetherMode() {
        popupClose()
        const off = deviceAdapter.camSupportPowerSaving === true
                    && deviceAdapter.pwTetherConnectMode === KT.Utilities.PwTether_OFF
        firstMainRec.enabled = !off
        secMainRec.enabled = !off
        flashButton.enabled = !off
        sliderExposure.enabled = !off
        shutterButton.enabled = !off
        afButton.enabled = !off
        movieRecButton.enabled = !off
        if (!off)
            captureControl.updateMovieRecButtonViewStatus(false, true)
    }

    function popupClose() {
        optionRecordingModeButtonPopup.dismissRecordingMode()
        optionSubButtonPopup.dismiss()
        closeDrivePopups()
        optionButtonPopup.dismiss()
        cancelSidePopups()
        importFlow.closeCaptureDlg()
        movieTypeChangeRequestDlg.visible = false
        settingErrorDlg.visible = false
        wbErrorDlg.visible = false
        memoryCardNothingDlg.visible = false
        cameraErrorDlg.visible = false
        captureControl.afaeStartFlg = false
        afaeStop()
        captureControl.afaeButtonSetting()
    }

    function cameraError(individualId) {
        for (let i = 0; i < 16; ++i) {
            const code = deviceAdapter.setup_info_error_code(i)
            if (code === undefined || code === 0)
                continue
            const key = "ERR-" + code
            const content = qsTr(key)
            if (content === key)
                continue
            const date = deviceAdapter.setup_info_error_date_time(i)
            cameraErrorDlg.text = "<HTML>" + qsTr("Error Info") + "<br> <br>"
                                  + KT.KTStyle.labelled(qsTr("Error Camera"), Logic.htmlEscaped(individualId)) + "<br>"
                                  + KT.KTStyle.labelled(qsTr("Error Date-time"), date) + "<br>"
                                  + KT.KTStyle.labelled(qsTr("Error Code"), code) + "<br>"
                                  + KT.KTStyle.labelled(qsTr("Error Content"), content) + "</HTML>"
            showBox(cameraErrorDlg)
            if (deviceAdapter.isCamerasConnected === false)
                break
        }
    }

    // ---- folding ----------------------------------------------------------------------------------------

    function foldClicked() {
        if (animation_timer.running)
            return
        foldGoal = compact ? normalHeight : compactHeight
        windowsizebutton.enabled = false
        animatedHeight = contentHeight
        contentHeight = Qt.binding(function () { return root.animatedHeight })
        compact = !compact
        applicationSettings.windowSize = compact ? KT.ApplicationSettings.WindowShrinked
                                                 : KT.ApplicationSettings.WindowExpanded
        animation_timer.start()
    }
    property int animatedHeight: normalHeight
    Timer {
        id: animation_timer
        objectName: "animation_timer"
        interval: 50
        repeat: true
        onTriggered: {
            root.animatedHeight = Logic.foldStep(root.animatedHeight, root.foldGoal)
            if (root.animatedHeight !== root.foldGoal)
                return
            stop()
            root.contentHeight = Qt.binding(function () {
                return root.compact ? root.compactHeight : root.normalHeight
            })
            windowsizebutton.enabled = true
        }
    }

    // ---- start-up and the values of a newly connected camera ---------------------------------------------

    function cameraValueGetComplete() {
        recordingModeSetting()
        batterySetting()
        imageFreeSpaceSetting()
        secondFreeSpaceSetting()
        cardStatusSetting()
        driveModeSetting()
        apertureSetting()
        shutterSpeedSetting()
        whiteBalanceSetting()
        isoSetting()
        exposureSetting()
        movieQualityDetails()
        pictureSizeSetting()
        photoStyleSetting()
        imgInfoQualitySetting()
        focusModeSetting()
        autoFocusModeSetting()
        meteringModeSetting()
        whiteBalanceKSetSetting()
        wbTuningText()
        cameraStatusSetting()
        captureControl.afFrameInfoChanged()
        sFrameInfoSetting()
        hdmiSdiSetting()
        tetherModeUpdate()
    }

    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onRecordingModeChanged() { root.recordingModeSetting() }
        function onRecordingModeCapabilityFlgNumChanged() { root.recordingModeSetting() }
        function onMotionPictureFormatChanged() { root.recordingModeSetting() }
        function onShotModeStatusChanged() { root.recordingModeSetting() }
        function onIntelligentAutoModeChanged() { root.recordingSubSetting("intelligentAutoMode") }
        function onIntelligentAutoModeInnerChanged() { root.recordingSubSetting("intelligentAutoMode") }
        function onIntelligentAutoModeFlgNumChanged() { root.recordingSubSetting("intelligentAutoMode") }
        function onCreativeVideoAEChanged() { root.recordingSubSetting("creativeVideoAE") }
        function onSqMotionChanged() { root.recordingSubSetting("sqMotion") }
        function onCreativeVideoAEFlgNumChanged() { root.recordingSubSetting("creativeVideoAE") }
        function onSqMotionFlgNumChanged() { root.recordingSubSetting("sqMotion") }
        function onCustom3SetChanged() { root.recordingModeSetting() }
        function onCustom3SetFlgNumChanged() { root.recordingModeSetting() }
        function onPhotoExposureChanged() { root.recordingSubSetting("photoExposure") }
        function onPhotoExposureFlgNumChanged() { root.recordingSubSetting("photoExposure") }
        function onCreativeControlFilterChanged() { root.recordingModeSetting() }
        function onCreativeControlFilterFlgNumChanged() { root.recordingModeSetting() }
        function onDriveModeChanged() { root.driveModeSetting() }
        function onDriveModeFlgNumChanged() { root.driveModeSetting() }
        function onBurstSpeedChanged() { root.driveSubSetting(["burstSpeed", "burstSpeed1", "burstSpeed2"]) }
        function onBurstSpeedFlgNumChanged() { root.driveSubSetting(["burstSpeed", "burstSpeed1", "burstSpeed2"]) }
        function onSelfTimerChanged() { root.driveSubSetting(["selfTimer"]) }
        function onSelfTimerCustomChanged() { root.driveSubSetting(["selfTimer"]) }
        function onSelfTimerFlgNumChanged() { root.driveSubSetting(["selfTimer"]) }
        function onSelfTimerCustomFlgNumChanged() { root.driveSubSetting(["selfTimer"]) }
        function onPicture4K6KChanged() { root.driveSubSetting(["picture4K6K"]) }
        function onPicture4K6KTypeFlgNumChanged() { root.driveSubSetting(["picture4K6K"]) }
        function onFocusSelectChanged() { root.driveSubSetting(["focusSelect"]) }
        function onFocusSelectFlgNumChanged() { root.driveSubSetting(["focusSelect"]) }
        function onApertureChanged() { root.apertureSetting() }
        function onApertureFlgNumChanged() { root.apertureSetting() }
        function onShutterSpeedChanged() { root.shutterSpeedSetting() }
        function onShutterSpeedFlgNumChanged() { root.shutterSpeedSetting() }
        function onShutterSpeedAngleChanged() { root.shutterSpeedSetting() }
        function onSsGainChanged() { root.ssGainSetting() }
        function onIsoChanged() { root.isoSetting() }
        function onIsoFlgNumChanged() { root.isoSetting() }
        function onIsoGainChanged() { root.isoSetting() }
        function onIsoGainFlgNumChanged() { root.isoSetting() }
        function onIsoAutoChanged() { root.isoSetting() }
        function onWhiteBalanceChanged() { root.whiteBalanceSetting() }
        function onWhiteBalanceFlgNumChanged() { root.whiteBalanceSetting() }
        function onWhiteBalanceKSetChanged() { root.whiteBalanceKSetSetting() }
        function onWhiteBalanceKSetFlgNumChanged() { root.whiteBalanceKSetSetting() }
        function onWbAdjustABChanged() { root.wbTuningText() }
        function onWbAdjustGMChanged() { root.wbTuningText() }
        function onWbAdjustABSepChanged() { root.wbTuningText() }
        function onExposureValChanged() { root.exposureSetting() }
        function onExposureRangeMaxChanged() { root.exposureSetting() }
        function onExposureRangeMinChanged() { root.exposureSetting() }
        function onPhotoStyleChanged() { root.photoStyleSetting() }
        function onPhotoStyleFlgNumChanged() { root.photoStyleSetting() }
        function onImgInfoQualityChanged() { root.imgInfoQualitySetting() }
        function onImgInfoQualityFlgNumChanged() { root.imgInfoQualitySetting() }
        function onPictureSizeChanged() { root.pictureSizeSetting() }
        function onPictureSizeInnerChanged() { root.pictureSizeSetting() }
        function onPictureSizeFlgNumChanged() { root.pictureSizeSetting() }
        function onAspectRatioChanged() { root.pictureSizeSetting() }
        function onAspectRatioFlgNumChanged() { root.pictureSizeSetting() }
        function onExTeleconChanged() { root.pictureSizeSetting() }
        function onExTeleconFlgNumChanged() { root.pictureSizeSetting() }
        function onRecMovieChanged() { root.recMovieSetting() }
        function onFocusModeChanged() { root.focusModeSetting() }
        function onFocusModeFlgNumChanged() { root.focusModeSetting() }
        function onAutoFocusModeChanged() { root.autoFocusModeSetting() }
        function onAutoFocusFlgNumChanged() { root.autoFocusModeSetting() }
        function onAutoFocusModeInnerChanged() { root.autoFocusModeSetting() }
        function onAutoRecognizeGeneralChanged() { root.autoFocusModeSetting() }
        function onAutoRecognizeAnimalChanged() { root.autoFocusModeSetting() }
        function onAutomaticRecoChanged() { root.autoFocusModeSetting() }
        function onAutoRecognizePartsChanged() { root.autoFocusModeSetting() }
        function onSFrame_infoChanged() { root.sFrameInfoSetting() }
        function onMeteringModeChanged() { root.meteringModeSetting() }
        function onMeteringModeInnerChanged() { root.meteringModeSetting() }
        function onMeteringModeFlgNumChanged() { root.meteringModeSetting() }
        function onBatteryLevelChanged() { root.batterySetting() }
        function onImageFreeSpaceChanged() { root.imageFreeSpaceSetting() }
        function onImage4KFreeSpaceChanged() { root.imageFreeSpaceSetting() }
        function onSecondFreeSpaceChanged() { root.secondFreeSpaceSetting() }
        function onSecond4KFreeSpaceChanged() { root.secondFreeSpaceSetting() }
        function onStatusOfCardsChanged() { root.cardStatusSetting() }
        function onHdmiSdiStatusChanged() { root.hdmiSdiSetting() }
        function onCameraStatusChanged() { root.cameraStatusSetting() }
        function onCamConnectStatusChanged() { root.connectionSetting() }
        function onInitSetupTetherModeChanged() { root.initSetupTetherMode() }
        function onSwitchCameraNotify() { root.initSetupTetherMode() }
        function onPwTetherConnectModeChanged() { root.initSetupTetherMode() }
        function onAnotherCameraStatusChanged() { root.tetherModeUpdate() }
        function onAf_frame_info_Changed() { captureControl.afFrameInfoChanged() }
        function onSettingErrorNotify() { root.showBox(settingErrorDlg) }
        function onMfAssistStartErrorNotify() { root.showBox(settingErrorDlg) }
        function onWbErrorNotify() { root.showBox(wbErrorDlg) }
        function onMemoryCardNothingNotify() { root.showBox(memoryCardNothingDlg) }
        function onCameraErrorNotify(individual_id) { root.cameraError(individual_id) }
        function onObjectAddEventReceivedNotify() { importFlow.objectAdded() }
    }
    Connections {
        target: typeof flashAdapter !== "undefined" ? flashAdapter : null
        ignoreUnknownSignals: true
        function onSettingErrorNotify() { root.showBox(settingErrorDlg) }
    }
    Connections {
        target: typeof objectcopy !== "undefined" ? objectcopy : null
        ignoreUnknownSignals: true
        function onObjectAddStateChanged() { importFlow.objectAddStateChanged() }
        function onCut6K4KStateChanged() { importFlow.cutStateChanged() }
        function onObjectAddErrorNotify() { importFlow.objectAddError() }
        function onTransferErrorNotify(reason, fileName) {
            importFlow.transferFailed()
            root.tellTransferError(reason, fileName)
        }
    }
    Connections {
        target: utilities
        ignoreUnknownSignals: true
        function onPreferenceWindowVisibleChangedNotify(flg) {
            root.setMask(root.mode_pref, flg)
            if (!flg && captureControl.movieRecStartFlg)
                captureControl.copyFlagWhileRecording()
        }
        function onMovieQualityWindowVisibleChangedNotify(flg) { root.setMask(root.mode_pref, flg) }
        function onSearchCamWindowVisibleChangedNotify(flg) { root.setMask(root.mode_searchWindow, flg) }
        function onActivateWindowNotify() {
            if (root.visibility === Window.Minimized)
                root.showNormal()
            root.requestActivate()
        }
    }
    Connections {
        target: sliderExposure
        function onSliderValueChanged(index) { root.log("sliderExposure", index) }
    }

    onActiveChanged: {
        const mq = windowPopups["KTMainMovieQualityPopup"]
        if (active && maskpanel.visible && !(mq && mq.visible))
            utilities.preferenceWindowActive()
    }

    Component.onCompleted: {
        applicationSettings.logPermission = KT.ApplicationSettings.LogPer_Off
    }
}
