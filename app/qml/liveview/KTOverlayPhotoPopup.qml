import QtQuick
import KT 1.0 as KT
import "../common"
import "KTLiveViewMath.js" as LvMath
import "KTLiveViewUsage.js" as Usage

// The overlay photo's popup: the file, the offset (X and Y in units, one decimal), scaling,
// rotation relative to the live picture and transparency; Reset, OK and Cancel. The values
// live in the window; OK and Reset confirm them, Cancel returns to the last confirmed ones
// (or to the start values before the first confirmation).
KTLvPopupFrame {
    id: root
    objectName: "overlayPhotoPopup"

    property var window: null
    property var frame: null
    property bool fileDialogOpen: false

    property alias sliderRotation1: sliderRotation
    property alias spinBoxPosXalias: fieldX
    property alias spinBoxPosYalias: fieldY
    property alias sliderPosX: sliderX
    property alias sliderPosY: sliderY
    property alias sliderScaling: sliderScale
    property alias sliderRatio: ratioSlider
    property alias fileField: fileInput

    rowsHeight: column.height
    barStrip: scroller.strip

    KTLogCollector { id: usageLog; logWindowName: "KTOverlayPhotoPopup" }
    function usage(tag, control) {
        if (typeof logCollector !== "undefined")
            usageLog.log(KT.TagDef.RecLvl_Info, tag, "KTOverlayPhotoPopup " + control + " clicked", "")
    }

    property KT.MessageBox errorBox: KT.MessageBox {
        title: "KARVO Zareru"
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Ok
        text: qsTr("error_message_1")
    }

    function dismiss() {
        visible = false
        if (frame && !frame.loaded() && window)
            window.overlayUncheck()
        if (frame)
            frame.handlesVisible = false
    }

    // The offset shown in the X and Y fields (units) and their sliders.
    function showOffset(ux, uy) {
        fieldX.units = ux
        fieldY.units = uy
        sliderX.value = Math.round(ux)
        sliderY.value = Math.round(uy)
    }

    // A new X or Y in units from a slider or a field.
    function setPosUnits(axis, units) {
        if (!window)
            return
        var calc = window.calcuratio()
        var old = axis === "x" ? window.lvOverlayPhotoSpinBoxOldPosX : window.lvOverlayPhotoSpinBoxOldPosY
        var busy = frame && (frame.cornerDragging || frame.frameDragging)
        if (frame && !busy && window.lvOverlayPhotoFlagChangeXY !== 1 && calc > 0) {
            var d = (units - old) * calc
            var shift = axis === "x" ? LvMath.overlayScreenOffset(window.lv_rotation, d, 0)
                                     : LvMath.overlayScreenOffset(window.lv_rotation, 0, d)
            frame.x += shift.x
            frame.y += shift.y
            window.lvOverlayPhotoFrameOldPosX = frame.x
            window.lvOverlayPhotoFrameOldPosY = frame.y
        }
        if (axis === "x") {
            window.lvOverlayPhotoSpinBoxOldPosX = units
            window.lvOverlayPhotoPosX = units * calc
            fieldX.units = units
            sliderX.value = Math.round(units)
        } else {
            window.lvOverlayPhotoSpinBoxOldPosY = units
            window.lvOverlayPhotoPosY = units * calc
            fieldY.units = units
            sliderY.value = Math.round(units)
        }
    }
    function showRotation(v) {
        sliderRotation.value = v
        fieldRotation.units = v
    }
    function setScaling(v) {
        if (!window || (frame && frame.cornerDragging))
            return
        window.lvOverlayPhotoScaling = v
        if (frame) {
            window.lvOverlayPhotoFrameOldWidth = frame.width * v / 100
            window.lvOverlayPhotoFrameOldHeight = frame.height * v / 100
        }
    }
    function setRotationSlider(v) {
        sliderRotation.value = v
        fieldRotation.units = v
        if (!window || window.lvOverlayPhotoFlagChangeRotation === 1)
            return
        window.lvOverlayPhotoRotation = LvMath.sliderToRotation(window.lv_rotation, v, window.lvOverlayPhotoRotation)
        window.updateCursorScale()
    }
    function setOpacity(o) {
        if (!window)
            return
        window.lvOverlayPhotoAspectRatio = Math.max(0, Math.min(1, o))
    }

    function openFile() {
        if (!frame || !window)
            return
        frame.loadImageSource()
        if (frame.loaded()) {
            window.updatePhotoFrameXY()
            frame.place()
            window.lvOverlayPhotoFrameOldWidth = frame.width * frame.scale
            window.lvOverlayPhotoFrameOldHeight = frame.height * frame.scale
            window.lvOverlayPhotoOldPaintedWidth = window.paintedWidth()
            window.lvOverlayPhotoOldPaintedHeight = window.paintedHeight()
            frame.visible = window.lv_overlay_indicator_on_off
            frame.handlesVisible = true
        } else {
            frame.handlesVisible = false
            errorBox.open()
        }
    }
    function browse() {
        if (fileDialogOpen)
            return
        fileDialogOpen = true
        var path = window.utils.selectFileOverLay()
        fileDialogOpen = false
        if (path && path !== "") {
            path = path.replace(/\\/g, "/")
            fileInput.text = path
            if (window)
                window.lvOverSelectedFile = path
        }
    }
    function reset() {
        setOpacity(0.5)
        setPosUnits("x", 0)
        setPosUnits("y", 0)
        setScaling(100)
        setRotationSlider(0)
        if (window) {
            window.submitValueOverlaySetting()
            window.updateCursorScale()
        }
    }
    function cancelSettingOverlay() {
        if (!window)
            return
        var calc = window.calcuratio()
        if (!window.lvOverlayPhotoFlagSubmit || !frame || !frame.loaded()) {
            setOpacity(0.5)
            setPosUnits("x", 0)
            setPosUnits("y", 0)
            window.lvOverlayPhotoRotation = window.lv_rotation === 270 ? -90 : window.lv_rotation
            setScaling(100)
        } else {
            setPosUnits("x", calc > 0 ? window.lvOverlayPhotoSavedPosX / calc : 0)
            setPosUnits("y", calc > 0 ? window.lvOverlayPhotoSavedPosY / calc : 0)
            window.lvOverlayPhotoRotation = window.lvOverlayPhotoSavedRotation
            setScaling(window.lvOverlayPhotoSavedScaling)
            setOpacity(window.lvOverlayPhotoSavedAspectRatio)
        }
        window.updateRotaOverlayPhoto()
    }

    MouseArea { anchors.fill: parent }

    // The close button and Escape: the popup goes and the last confirmed values come back. A
    // press beside the popup stays with the picture, where the frame is moved, scaled and turned
    // while the popup is open.
    function closeUnconfirmed() {
        dismiss()
        cancelSettingOverlay()
        if (window)
            window.updateCursorScale()
    }
    Keys.onEscapePressed: closeUnconfirmed()
    onVisibleChanged: if (visible) forceActiveFocus()

    component Label: Text {
        color: "#c6c6c6"
        font.pixelSize: 12
    }
    // A number field: shows `units` with `decimals` decimals in the locale's format; a typed
    // value comes back through accepted(units).
    component NumberField: Rectangle {
        id: field
        property real units: 0
        property int decimals: 1
        property real low: -9999.9
        property real high: 9999.9
        signal accepted(real units)
        width: 62
        height: 22
        color: "#1e1e1e"
        border.color: "#525256"
        TextInput {
            id: input
            anchors.fill: parent
            anchors.margins: 3
            color: "#ffffff"
            font.pixelSize: 9
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            text: Number(field.units).toLocaleString(Qt.locale(), "f", field.decimals)
            onEditingFinished: {
                var v = Number.fromLocaleString(Qt.locale(), text)
                if (isNaN(v)) {
                    text = Number(field.units).toLocaleString(Qt.locale(), "f", field.decimals)
                    return
                }
                v = Math.max(field.low, Math.min(field.high, v))
                field.accepted(v)
            }
        }
    }
    component FlatButton: Rectangle {
        property alias text: label.text
        signal clicked()
        height: 24
        color: area.pressed ? "#6a6b6e" : "#525356"
        border.color: "#292b2d"
        opacity: enabled ? 1 : 0.5
        // A text too wide for its button gets smaller, down to 9 px, 3 px off its sides.
        Text {
            id: label
            anchors.centerIn: parent
            width: parent.width - 6
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#ffffff"
            font.pixelSize: 11
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
    }

    // Lower than its rows where the window is, the popup scrolls them.
    KTScrollArea {
        id: scroller
        objectName: "overlayScroller"
        x: 1
        y: 1
        width: parent.width - 2
        height: parent.height - 2
        clip: true
        contentHeight: column.height
        Column {
            id: column
            width: 210

            Item {
                width: parent.width
                height: 39
                // A title too long for its line takes a second one, else gets smaller, down to
                // 9 px; it stays clear of the close button.
                Text {
                    objectName: "overlayTitle"
                    x: 10
                    width: overlayClose.x - x - 4
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: KT.WholeWords.keepWordsWhole(qsTr("Overlay"))
                    color: "#c6c6c6"
                    font.pixelSize: 13
                    font.bold: true
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 9
                }
                KTLvStepButton {
                    id: overlayClose
                    objectName: "overlayPopupClose"
                    x: 184
                    y: 10
                    width: 20
                    color: "transparent"
                    source: "qrc:/images/exitbutton.svg"
                    onClicked: {
                        root.usage(Usage.RTScr_Usage_LiveView_OverlayPhotoClose, "Close")
                        root.closeUnconfirmed()
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 84
                color: "#000000"
                border.color: "#202022"
                Label { x: 8; y: 6; text: qsTr("Image File") }
                Rectangle {
                    x: 6
                    y: 26
                    width: Math.round((parent.width - 12) * 2 / 3)
                    height: 24
                    color: "#1e1e1e"
                    border.color: "#525256"
                    TextInput {
                        id: fileInput
                        objectName: "overlayFileField"
                        anchors.fill: parent
                        anchors.margins: 4
                        verticalAlignment: TextInput.AlignVCenter
                        color: "#ffffff"
                        font.pixelSize: 10
                        clip: true
                        selectByMouse: true
                        text: root.window ? root.window.lvOverSelectedFile : ""
                        onTextEdited: if (root.window) root.window.lvOverSelectedFile = text
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: fileInput.text === ""
                            text: qsTr("Select a file")
                            color: "#7a7a7a"
                            font.pixelSize: 10
                        }
                    }
                }
                FlatButton {
                    objectName: "overlayBrowser"
                    x: parent.width - width - 6
                    y: 26
                    width: Math.round((parent.width - 12) / 3) - 5
                    text: qsTr("Browser")
                    onClicked: root.browse()
                }
                FlatButton {
                    objectName: "overlayOpen"
                    x: parent.width - width - 6
                    y: 54
                    width: Math.round((parent.width - 12) / 3) - 5
                    text: qsTr("Open")
                    enabled: fileInput.text !== ""
                    onClicked: root.openFile()
                }
            }
            Rectangle {
                width: parent.width
                height: 84
                color: "#000000"
                border.color: "#202022"
                Label { x: 8; y: 6; text: qsTr("Postion") }
                Label { x: 8; y: 30; text: "X" }
                KTLvPopupSlider {
                    id: sliderX
                    objectName: "overlaySliderX"
                    x: 24
                    y: 28
                    width: 104
                    from: -1000
                    to: 1000
                    filled: false
                    onMoved: function (v) { root.setPosUnits("x", v) }
                }
                NumberField {
                    id: fieldX
                    objectName: "overlayFieldX"
                    x: parent.width - width - 8
                    y: 26
                    low: -9999.9
                    high: 9999.9
                    onAccepted: function (u) { root.setPosUnits("x", u) }
                }
                Label { x: 8; y: 58; text: "Y" }
                KTLvPopupSlider {
                    id: sliderY
                    objectName: "overlaySliderY"
                    x: 24
                    y: 56
                    width: 104
                    from: -1000
                    to: 1000
                    filled: false
                    onMoved: function (v) { root.setPosUnits("y", v) }
                }
                NumberField {
                    id: fieldY
                    objectName: "overlayFieldY"
                    x: parent.width - width - 8
                    y: 54
                    onAccepted: function (u) { root.setPosUnits("y", u) }
                }
            }
            Rectangle {
                width: parent.width
                height: 65
                color: "#000000"
                border.color: "#202022"
                Label { x: 8; y: 6; text: qsTr("Scaling(25 - 200%)") }
                KTLvPopupSlider {
                    id: sliderScale
                    objectName: "overlaySliderScaling"
                    x: 10
                    y: 34
                    width: 118
                    from: 25
                    to: 200
                    value: root.window ? root.window.lvOverlayPhotoScaling : 100
                    onMoved: function (v) { root.setScaling(v) }
                }
                NumberField {
                    objectName: "overlayFieldScaling"
                    x: parent.width - width - 8
                    y: 32
                    decimals: 0
                    low: 25
                    high: 200
                    units: root.window ? Math.round(root.window.lvOverlayPhotoScaling) : 100
                    onAccepted: function (u) { root.setScaling(Math.round(u)) }
                }
            }
            Rectangle {
                width: parent.width
                height: 65
                color: "#000000"
                border.color: "#202022"
                Label { x: 8; y: 6; text: qsTr("Rotation(-180 - 180°)") }
                KTLvPopupSlider {
                    id: sliderRotation
                    objectName: "overlaySliderRotation"
                    x: 10
                    y: 34
                    width: 118
                    from: -180
                    to: 180
                    filled: false
                    onMoved: function (v) { root.setRotationSlider(v) }
                }
                NumberField {
                    id: fieldRotation
                    objectName: "overlayFieldRotation"
                    x: parent.width - width - 8
                    y: 32
                    low: -180
                    high: 180
                    onAccepted: function (u) { root.setRotationSlider(u) }
                }
            }
            Rectangle {
                width: parent.width
                height: 65
                color: "#000000"
                border.color: "#202022"
                Label { x: 8; y: 6; text: qsTr("Ratio(0 - 100%)") }
                // Opacity 1.0 at the left to 0.0 at the right.
                KTLvPopupSlider {
                    id: ratioSlider
                    objectName: "overlaySliderRatio"
                    x: 10
                    y: 34
                    width: 118
                    from: 0
                    to: 1
                    stepSize: 0.01
                    reversed: true
                    value: root.window ? root.window.lvOverlayPhotoAspectRatio : 0.5
                    onMoved: function (v) { root.setOpacity(v) }
                }
                NumberField {
                    objectName: "overlayFieldRatio"
                    x: parent.width - width - 8
                    y: 32
                    decimals: 0
                    low: 0
                    high: 100
                    units: root.window ? Math.round((1 - root.window.lvOverlayPhotoAspectRatio) * 100) : 50
                    onAccepted: function (u) { root.setOpacity((100 - Math.round(u)) / 100) }
                }
            }
            Rectangle {
                width: parent.width
                height: 38
                color: "#000000"
                border.color: "#202022"
                FlatButton {
                    objectName: "overlayReset"
                    anchors.centerIn: parent
                    width: parent.width - 16
                    text: qsTr("Reset setting")
                    onClicked: {
                        root.usage(Usage.RTScr_Usage_LiveView_OverlayPhotoReset, "Reset")
                        root.reset()
                    }
                }
            }
            Item {
                width: parent.width
                height: 38
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    FlatButton {
                        objectName: "overlayOK"
                        width: 99
                        text: qsTr("OK")
                        onClicked: {
                            root.usage(Usage.RTScr_Usage_LiveView_OverlayPhotoSetSetting, "OK")
                            if (root.window) root.window.submitValueOverlaySetting()
                            root.dismiss()
                        }
                    }
                    FlatButton {
                        objectName: "overlayCancel"
                        width: 99
                        text: qsTr("Cancel")
                        onClicked: {
                            root.usage(Usage.RTScr_Usage_LiveView_OverlayPhotoCancel, "Cancel")
                            root.cancelSettingOverlay()
                            root.dismiss()
                            if (root.window) root.window.updateCursorScale()
                        }
                    }
                }
            }
        }
    }
}
