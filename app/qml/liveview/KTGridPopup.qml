import QtQuick
import KT 1.0 as KT
import "../common"
import "KTLiveViewMath.js" as LvMath
import "KTLiveViewUsage.js" as Usage

// The grid's popup: the 3 x 3 and 2 x 2 presets, or custom counts, thickness, colour and
// diagonals. It edits the window's grid properties, which the window stores at once.
KTLvPopupFrame {
    id: root
    objectName: "gridPopup"

    property var window: null
    property var colorDialog: null
    readonly property bool custom: window ? window.lvGDraw_custom_on_off : false

    // 140 high, 395 with the custom rows.
    rowsHeight: custom ? 393 : 138
    barStrip: scroller.strip

    KTLogCollector { id: usageLog; logWindowName: "KTGridPopup" }
    function usage(tag, control, value) {
        if (typeof logCollector !== "undefined")
            usageLog.log(KT.TagDef.RecLvl_Info, tag, "KTGridPopup " + control + " changed", String(value))
    }

    function dismiss() {
        if (colorDialog) {
            colorDialog.dismiss()
            colorDialog = null
        }
        visible = false
    }
    function choose(which) {
        if (!window)
            return
        if (which === "custom") {
            var on = !window.lvGDraw_custom_on_off
            window.lvGDraw_custom_on_off = on
            if (on) {
                window.lvGDraw_3_3_on_off = false
                window.lvGDraw_2_2_diagonal_on_off = false
            }
            return
        }
        var p = LvMath.gridPreset(which, null)
        window.lvGDraw_horizontal_Num = p.horizontal
        window.lvGDraw_Vertical_Num = p.vertical
        window.lvGDraw_thickness = p.thickness
        window.lvGDraw_Diagonal_on_off = p.diagonal
        window.lvGDraw_3_3_on_off = which === "3x3"
        window.lvGDraw_2_2_diagonal_on_off = which === "2x2"
        window.lvGDraw_custom_on_off = false
    }
    function showDialog(open) {
        var c = Qt.createComponent("qrc:/qml/common/KTCustomColorDialog.qml")
        if (c.status !== Component.Ready) {
            console.log("Err createComponent KTCustomColorDialog: " + c.errorString())
            return
        }
        colorDialog = c.createObject(root, { color: window ? window.lvGDraw_color : "#808080" })
        colorDialog.colorChanged.connect(function () {
            if (root.window && root.colorDialog) {
                root.window.lvGDraw_color = root.colorDialog.color.toString()
                root.usage(Usage.RTScr_Usage_LiveView_GridColor, "Color", root.window.lvGDraw_color)
            }
        })
        colorDialog.Component.destruction.connect(function () { root.colorDialog = null })
        if (open)
            colorDialog.open()
    }

    MouseArea { anchors.fill: parent }  // keeps clicks off the picture

    // Escape, a press beside the popup and the window losing the focus close it, as they close
    // the option lists. The shade spans the whole window under the popup and is clear, so that
    // the picture shows the lines as they are set; the panel has the window's own mask.
    KTPopupBackdrop {
        objectName: "gridBackdrop"
        popup: root
        z: -1
        anchors.fill: undefined
        x: -root.x
        y: -root.y
        width: root.parent ? root.parent.width : 0
        height: root.parent ? root.parent.height : 0
        opacity: 0
        holdOpen: root.colorDialog !== null
    }
    // A control inside that took the keys hands Escape up to here.
    Keys.onEscapePressed: dismiss()

    // Lower than its rows where the window is, the popup scrolls them.
    KTScrollArea {
        id: scroller
        objectName: "gridScroller"
        x: 1
        y: 1
        width: parent.width - 2
        height: parent.height - 2
        clip: true
        contentHeight: root.rowsHeight
        Column {
            id: column
            width: 210

            Item {
                width: parent.width
                height: 39
                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("grid")
                    color: "#c6c6c6"
                    font.pixelSize: 13
                    font.bold: true
                }
                KTLvStepButton {
                    objectName: "gridPopupClose"
                    x: 184
                    y: 10
                    width: 20
                    color: "transparent"
                    source: "qrc:/images/exitbutton.svg"
                    onClicked: {
                        root.usage(Usage.RTScr_Usage_LiveView_GridClose, "Close", "")
                        root.dismiss()
                    }
                }
            }
            Repeater {
                model: [{ key: "3x3", h: 30 }, { key: "2x2", h: 29 }]
                Rectangle {
                    id: radioRow
                    width: parent.width
                    height: modelData.h
                    color: "#000000"
                    border.color: "#202022"
                    readonly property bool marked: root.window
                        ? (modelData.key === "3x3" ? root.window.lvGDraw_3_3_on_off : root.window.lvGDraw_2_2_diagonal_on_off)
                        : false
                    Rectangle {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: "transparent"
                        border.color: "#c6c6c6"
                        Rectangle {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: "#ffbf1f"
                            visible: radioRow.marked
                        }
                    }
                    Text {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.key === "3x3" ? qsTr("3x3") : qsTr("2x2")
                        color: "#c6c6c6"
                        font.pixelSize: 12
                    }
                    MouseArea {
                        objectName: "grid" + modelData.key
                        anchors.fill: parent
                        onClicked: {
                            root.choose(modelData.key)
                            root.usage(modelData.key === "3x3" ? Usage.RTScr_Usage_LiveView_Grid3x3
                                                               : Usage.RTScr_Usage_LiveView_Grid2x2, modelData.key, true)
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 30
                color: "#292b2d"
                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Customize")
                    color: "#c6c6c6"
                    font.pixelSize: 12
                }
                Image {
                    x: parent.width - 26
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: root.custom ? "qrc:/images/button_shrink.svg" : "qrc:/images/button_expand.svg"
                }
                MouseArea {
                    objectName: "gridCustomize"
                    anchors.fill: parent
                    onClicked: {
                        root.choose("custom")
                        root.usage(Usage.RTScr_Usage_LiveView_GridCustomize, "Customize", root.custom)
                    }
                }
            }
            Column {
                width: parent.width
                visible: root.custom
                Repeater {
                    // The "horizontal count" row edits the number of horizontal lines
                    // (lvGDraw_Vertical_Num); the settings keep their names.
                    model: [
                        { name: "Hor", label: "horizon num", prop: "lvGDraw_Vertical_Num", low: 1, high: 99,
                          tags: [Usage.RTScr_Usage_LiveView_GridHorSlider, Usage.RTScr_Usage_LiveView_GridHorIncrease, Usage.RTScr_Usage_LiveView_GridHorDecrease] },
                        { name: "Ver", label: "vertical num", prop: "lvGDraw_horizontal_Num", low: 1, high: 99,
                          tags: [Usage.RTScr_Usage_LiveView_GridVerSlider, Usage.RTScr_Usage_LiveView_GridVerIncrease, Usage.RTScr_Usage_LiveView_GridVerDecrease] },
                        { name: "Thck", label: "thickness", prop: "lvGDraw_thickness", low: 1, high: 10,
                          tags: [Usage.RTScr_Usage_LiveView_GridThckSlider, Usage.RTScr_Usage_LiveView_GridThckIncrease, Usage.RTScr_Usage_LiveView_GridThckDecrease] }
                    ]
                    Rectangle {
                        id: countRow
                        width: parent.width
                        height: 65
                        color: "#000000"
                        border.color: "#202022"
                        readonly property int current: root.window ? root.window[modelData.prop] : modelData.low
                        function put(v, tag, control) {
                            if (!root.window || v === current)
                                return
                            root.window[modelData.prop] = v
                            root.usage(tag, modelData.name + control, v)
                        }
                        Text {
                            x: 10
                            y: 6
                            text: modelData.label === "horizon num" ? qsTr("horizon num")
                                  : modelData.label === "vertical num" ? qsTr("vertical num") : qsTr("thickness")
                            color: "#c6c6c6"
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "grid" + modelData.name + "Value"
                            x: 150
                            y: 6
                            text: countRow.current
                            color: "#ffffff"
                            font.pixelSize: 12
                        }
                        KTLvPopupSlider {
                            objectName: "grid" + modelData.name + "Slider"
                            x: 12
                            y: 36
                            width: 120
                            from: modelData.low
                            to: modelData.high
                            value: countRow.current
                            onMoved: function (v) { countRow.put(Math.round(v), modelData.tags[0], "Slider") }
                        }
                        KTLvStepButton {
                            objectName: "grid" + modelData.name + "Down"
                            x: 146
                            y: 30
                            width: 20
                            source: "qrc:/images/a_l_down.svg"
                            onClicked: countRow.put(LvMath.step(countRow.current, -1, modelData.low, modelData.high), modelData.tags[2], "Decrease")
                        }
                        KTLvStepButton {
                            objectName: "grid" + modelData.name + "Up"
                            x: 176
                            y: 30
                            width: 20
                            source: "qrc:/images/a_l_up.svg"
                            onClicked: countRow.put(LvMath.step(countRow.current, 1, modelData.low, modelData.high), modelData.tags[1], "Increase")
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 29
                    color: "#000000"
                    border.color: "#202022"
                    Rectangle {
                        x: 7
                        y: 5
                        width: 28
                        height: 20
                        color: root.window ? root.window.lvGDraw_color : "#808080"
                    }
                    Text {
                        x: 44
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("color")
                        color: root.window ? root.window.lvGDraw_color : "#808080"
                        font.pixelSize: 12
                    }
                    MouseArea {
                        objectName: "gridColor"
                        anchors.fill: parent
                        onClicked: root.showDialog(true)
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 38
                    color: "#000000"
                    border.color: "#202022"
                    Rectangle {
                        objectName: "gridDiagonalCheck"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        color: root.window && root.window.lvGDraw_Diagonal_on_off ? "#ffbf1f" : "transparent"
                        border.color: "#c6c6c6"
                    }
                    Text {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("cross line")
                        color: "#c6c6c6"
                        font.pixelSize: 12
                    }
                    MouseArea {
                        objectName: "gridDiagonal"
                        anchors.fill: parent
                        onClicked: {
                            if (!root.window)
                                return
                            root.window.lvGDraw_Diagonal_on_off = !root.window.lvGDraw_Diagonal_on_off
                            root.usage(Usage.RTScr_Usage_LiveView_GridDiagonal, "Diagonal", root.window.lvGDraw_Diagonal_on_off)
                        }
                    }
                }
            }
        }
    }
}
