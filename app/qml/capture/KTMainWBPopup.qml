import QtQuick
import QtQuick.Window
import KT 1.0 as KT

// The white-balance fine adjustment: a colour table (amber to blue across, green to magenta
// down) with a pointer at the adjustment, its value text and Ok, Reset and Cancel. The values
// are WhiteBalanceAdjust indices, 10 the centre. In the intelligent-auto-plus mode only the
// amber-blue axis is adjusted, on a strip. The main window owns one and writes the adapter from
// its signals; since their names begin with "on", connect them with Connections or .connect().
Window {
    id: root

    signal onChangeValue()
    signal onOKClicked()
    signal onResetClicked()
    signal onCancelClicked()

    readonly property int modeNormal: 0
    readonly property int modeIntelligentAutoPlus: 1
    property int mode: modeNormal
    property int valAB: 10
    property int valGM: 10
    property int preValAB: 10
    property int preValGM: 10

    // The palette.
    readonly property color backgroundDark: "#07090d"
    readonly property color backgroundLight: "#292b2d"
    readonly property color foregroundDark: "#808080"
    readonly property color foregroundLight: "#c6c6c6"
    readonly property color hovered: "#434343"
    readonly property color pressed: "#5c5c5c"
    readonly property color checked: "#ffbf1f"
    readonly property color titleText: "#808080"
    readonly property color valueText: "#ffffff"
    readonly property color headerText: "#ffffff"
    readonly property color lines: "#000000"

    // The texts of the white balance that the windows around this one show (the main window's
    // button and warning, the live view's white-set button), translated in their contexts.
    readonly property var neighbourTexts: [
        QT_TRANSLATE_NOOP("KTMainWindow", "WB Tuning"),
        QT_TRANSLATE_NOOP("KTMainWindow", "wb_error_message"),
        QT_TRANSLATE_NOOP("KTLiveViewControlItem", "WB Settings")
    ]

    readonly property int rowHeight: 36
    readonly property int labelWidth: 36
    readonly property int buttonHeight: 40
    readonly property int borderWidth: 2
    readonly property int pointerSize: 14

    title: qsTr("WB Adjust")
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    visible: false
    color: backgroundDark
    width: frame.width
    height: frame.height
    minimumWidth: frame.width
    maximumWidth: frame.width
    minimumHeight: frame.height
    maximumHeight: frame.height

    // The adjustment as text: "A" below 10 and "B" above on the amber-blue axis, "M" below and
    // "G" above on the green-magenta one, each with its distance from 10, comma joined.
    function valueWBAdjustTextFormat() {
        let ab = ""
        if (valAB < 10)
            ab = "A" + (10 - valAB)
        else if (valAB > 10)
            ab = "B" + (valAB - 10)
        if (mode === modeIntelligentAutoPlus)
            return ab
        let gm = ""
        if (valGM < 10)
            gm = "M" + (10 - valGM)
        else if (valGM > 10)
            gm = "G" + (valGM - 10)
        if (ab !== "" && gm !== "")
            return ab + "," + gm
        return ab + gm
    }

    // The pointer over the table; a value outside 0..20 leaves it where it is.
    function placePointer() {
        if (valAB >= 0 && valAB <= 20)
            pointer.x = valAB / 20 * table.width - pointerSize / 2
        const gm = mode === modeIntelligentAutoPlus ? 10 : valGM
        if (gm >= 0 && gm <= 20)
            pointer.y = table.height - gm / 20 * table.height - pointerSize / 2
    }

    // A click on the table, in its own coordinates.
    function clickAt(x, y) {
        valAB = Math.max(1, Math.min(19, Math.round(x / table.width * 20)))
        if (mode !== modeIntelligentAutoPlus)
            valGM = 20 - Math.max(1, Math.min(19, Math.round(y / table.height * 20)))
        placePointer()
        root.onChangeValue()
    }

    // The intelligent-auto-plus mode adjusts the separate amber-blue value on a strip.
    function recordingModeSetting() {
        const plus = deviceAdapter.recordingMode === KT.Utilities.RM_IntelligentAuto
                && deviceAdapter.intelligentAutoMode === KT.Utilities.RM_IA_IntelligentAutoPlus
        mode = plus ? modeIntelligentAutoPlus : modeNormal
        // A value the camera has not told (or told outside the table) leaves the last one.
        const ab = plus ? deviceAdapter.wbAdjustABSep : deviceAdapter.wbAdjustAB
        if (ab !== KT.Utilities.WBAdj_Unknown)
            valAB = ab
        placePointer()
    }

    // Shown centred on (x, y) inside the available desktop of the screen at (vX, vY), or
    // centred on the screen without a position. The callbacks are not used.
    function present(x, y, vX, vY, onOk, onReset, onCancel) {
        // The size follows the content (bindings above).
        if (x === undefined || y === undefined) {
            root.x = (Screen.desktopAvailableWidth - width) / 2
            root.y = (Screen.desktopAvailableHeight - height) / 2
        } else {
            const px = vX === undefined ? x : vX
            const py = vY === undefined ? y : vY
            const left = utilities.availableDesktopX(px, py)
            const top = utilities.availableDesktopY(px, py)
            const right = left + utilities.availableDesktopWidth(px, py)
            const bottom = top + utilities.availableDesktopHeight(px, py)
            root.x = Math.max(left, Math.min(right - width, x - width / 2))
            root.y = Math.max(top, Math.min(bottom - height, y - height / 2))
        }
        show()
    }

    function dismiss() {
        hide()
    }

    function cancel() {
        valAB = preValAB
        valGM = preValGM
        placePointer()
        root.onCancelClicked()
        hide()
    }
    // Escape leaves the window as Cancel does.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.cancel()
    }

    onVisibleChanged: {
        if (!visible)
            return
        preValAB = valAB
        preValGM = valGM
        placePointer()
    }
    onValABChanged: placePointer()
    onValGMChanged: placePointer()

    component Label: Text {
        width: root.labelWidth
        height: root.rowHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.titleText
        font.family: utilities.getFontFamily()
        font.pixelSize: 14
    }

    component PopupButton: Rectangle {
        id: button
        property string label: ""
        signal clicked()
        width: (column.width - 2 * 2) / 3
        height: root.buttonHeight
        color: area.pressed ? root.pressed : (area.containsMouse ? root.hovered : root.backgroundLight)
        // A text too wide for its button gets smaller, down to 9 px, 3 px off its sides.
        Text {
            anchors.centerIn: parent
            width: parent.width - 6
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: button.label
            color: root.foregroundLight
            font.family: utilities.getFontFamily()
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        color: "black"
        border.width: root.borderWidth
        border.color: root.foregroundLight
        width: column.width + 2 * root.borderWidth
        height: column.height + 2 * root.borderWidth

        Column {
            id: column
            x: root.borderWidth
            y: root.borderWidth
            width: 2 * root.labelWidth + table.width

            Item {
                width: column.width
                height: root.rowHeight
                Text {
                    objectName: "header"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("WB Adjust")
                    color: root.headerText
                    font.family: utilities.getFontFamily()
                    font.pixelSize: 14
                }
            }
            Label {
                objectName: "labelG"
                width: column.width
                visible: root.mode === root.modeNormal
                text: qsTr("G")
            }
            Row {
                Label {
                    height: table.height
                    text: qsTr("A")
                }
                Image {
                    id: table
                    objectName: "table"
                    source: root.mode === root.modeIntelligentAutoPlus
                            ? "qrc:/images/504_wb_color_s.png" : "qrc:/images/397_wb_color.png"
                    onStatusChanged: root.placePointer()

                    Rectangle {
                        objectName: "verticalLine"
                        x: pointer.x + root.pointerSize / 2 - width / 2
                        width: 2
                        height: table.height
                        color: root.lines
                    }
                    Rectangle {
                        objectName: "horizontalLine"
                        y: pointer.y + root.pointerSize / 2 - height / 2
                        width: table.width
                        height: 2
                        color: root.lines
                    }
                    Image {
                        id: pointer
                        objectName: "pointer"
                        width: root.pointerSize
                        height: root.pointerSize
                        sourceSize.width: root.pointerSize
                        sourceSize.height: root.pointerSize
                        source: "qrc:/images/454_plus_l.svg"
                    }
                    MouseArea {
                        objectName: "tableArea"
                        anchors.fill: parent
                        onClicked: function (mouse) {
                            root.clickAt(mouse.x, mouse.y)
                        }
                    }
                }
                Label {
                    height: table.height
                    text: qsTr("B")
                }
            }
            Label {
                objectName: "labelM"
                width: column.width
                visible: root.mode === root.modeNormal
                text: qsTr("M")
            }
            Text {
                objectName: "valueText"
                width: column.width
                height: root.rowHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.RichText
                text: root.valueWBAdjustTextFormat()
                color: root.valueText
                font.family: utilities.getFontFamily()
                font.pixelSize: 14
            }
            Row {
                spacing: 2
                PopupButton {
                    objectName: "okButton"
                    label: qsTr("Ok")
                    onClicked: {
                        root.preValAB = root.valAB
                        root.preValGM = root.valGM
                        root.onOKClicked()
                        root.hide()
                    }
                }
                PopupButton {
                    objectName: "resetButton"
                    label: qsTr("Reset")
                    onClicked: {
                        root.valAB = 10
                        root.valGM = 10
                        root.onResetClicked()
                    }
                }
                PopupButton {
                    objectName: "cancelButton"
                    label: qsTr("Cancel")
                    onClicked: root.cancel()
                }
            }
        }
    }
}
