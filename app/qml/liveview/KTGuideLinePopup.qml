import QtQuick
import KT 1.0 as KT
import "../common"
import "KTLiveViewMath.js" as LvMath
import "KTLiveViewUsage.js" as Usage

// The guide lines' popup: each of the four lines on or off and its place in whole percent,
// their thickness and colour. It edits the window's guide-line properties, which the window
// stores at once. The "horizontal" settings are the two vertical lines.
KTLvPopupFrame {
    id: root
    objectName: "guideLinePopup"

    property var window: null
    property var colorDialog: null

    rowsHeight: column.height
    barStrip: scroller.strip

    KTLogCollector { id: usageLog; logWindowName: "KTGuideLinePopup" }
    function usage(tag, control, value) {
        if (tag !== 0 && typeof logCollector !== "undefined")
            usageLog.log(KT.TagDef.RecLvl_Info, tag, "KTGuideLinePopup " + control + " changed", String(value))
    }
    function value(prop) { return window ? window[prop] : 0 }
    function put(prop, v, tag, control) {
        if (!window || window[prop] === v)
            return
        window[prop] = v
        usage(tag, control, v)
    }

    function dismiss() {
        if (colorDialog) {
            colorDialog.dismiss()
            colorDialog = null
        }
        visible = false
    }
    function showDialog(open) {
        var c = Qt.createComponent("qrc:/qml/common/KTCustomColorDialog.qml")
        if (c.status !== Component.Ready) {
            console.log("Err createComponent KTCustomColorDialog: " + c.errorString())
            return
        }
        colorDialog = c.createObject(root, { color: window ? window.lvGuideLine_color : "#0080ff" })
        colorDialog.colorChanged.connect(function () {
            if (root.window && root.colorDialog) {
                root.window.lvGuideLine_color = root.colorDialog.color.toString()
                root.usage(Usage.RTScr_Usage_LiveView_GuidelineColor, "Color", root.window.lvGuideLine_color)
            }
        })
        colorDialog.Component.destruction.connect(function () { root.colorDialog = null })
        if (open)
            colorDialog.open()
    }

    MouseArea { anchors.fill: parent }

    // Escape, a press beside the popup and the window losing the focus close it, as they close
    // the option lists. The shade spans the whole window under the popup and is clear, so that
    // the picture shows the lines as they are set; the panel has the window's own mask.
    KTPopupBackdrop {
        objectName: "guideLineBackdrop"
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

    component CheckMark: Rectangle {
        property bool on: false
        signal toggled()
        width: 14
        height: 14
        color: on ? "#ffbf1f" : "transparent"
        border.color: "#c6c6c6"
        MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: parent.toggled() }
    }

    // Lower than its rows where the window is, the popup scrolls them.
    KTScrollArea {
        id: scroller
        objectName: "guideLineScroller"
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
                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("guideline")
                    color: "#c6c6c6"
                    font.pixelSize: 13
                    font.bold: true
                }
                KTLvStepButton {
                    objectName: "guideLinePopupClose"
                    x: 184
                    y: 10
                    width: 20
                    color: "transparent"
                    source: "qrc:/images/exitbutton.svg"
                    onClicked: {
                        root.usage(Usage.RTScr_Usage_LiveView_GuidelineClose, "Close", "")
                        root.dismiss()
                    }
                }
            }
            // The two vertical lines, moved left and right.
            Repeater {
                model: [
                    { n: 1, on: "lvGuideLine_horizontal1_on_off", pos: "lvGuideLine_horizontal1_pos",
                      tags: [Usage.RTScr_Usage_LiveView_GuidelineHor1Check, Usage.RTScr_Usage_LiveView_GuidelineHor1Slider,
                             Usage.RTScr_Usage_LiveView_GuidelineHor1Left, Usage.RTScr_Usage_LiveView_GuidelineHor1Right] },
                    { n: 2, on: "lvGuideLine_horizontal2_on_off", pos: "lvGuideLine_horizontal2_pos",
                      tags: [Usage.RTScr_Usage_LiveView_GuidelineHor2Check, Usage.RTScr_Usage_LiveView_GuidelineHor2Slider,
                             Usage.RTScr_Usage_LiveView_GuidelineHor2Left, Usage.RTScr_Usage_LiveView_GuidelineHor2Right] }
                ]
                Rectangle {
                    id: lineRow
                    width: parent.width
                    height: 84
                    color: "#000000"
                    border.color: "#202022"
                    readonly property int pos: root.value(modelData.pos)
                    CheckMark {
                        objectName: "guideHor" + modelData.n + "Check"
                        x: 10
                        y: 10
                        on: root.value(modelData.on) === true
                        onToggled: root.put(modelData.on, !on, modelData.tags[0], "Hor" + modelData.n + "Check")
                    }
                    Text {
                        x: 32
                        y: 8
                        text: modelData.n === 1 ? qsTr("Vertical 1") : qsTr("Vertical 2")
                        color: "#c6c6c6"
                        font.pixelSize: 12
                    }
                    KTLvStepButton {
                        objectName: "guideHor" + modelData.n + "Left"
                        x: 14
                        y: 34
                        source: "qrc:/images/a_l_left.svg"
                        onClicked: root.put(modelData.pos, LvMath.step(lineRow.pos, -1, 0, 100), modelData.tags[2], "Hor" + modelData.n + "Left")
                    }
                    Text {
                        objectName: "guideHor" + modelData.n + "Value"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 38
                        text: lineRow.pos + "%"
                        color: "#ffffff"
                        font.pixelSize: 12
                    }
                    KTLvStepButton {
                        objectName: "guideHor" + modelData.n + "Right"
                        x: 178
                        y: 34
                        source: "qrc:/images/a_l_right.svg"
                        onClicked: root.put(modelData.pos, LvMath.step(lineRow.pos, 1, 0, 100), modelData.tags[3], "Hor" + modelData.n + "Right")
                    }
                    KTLvPopupSlider {
                        objectName: "guideHor" + modelData.n + "Slider"
                        x: 14
                        y: 62
                        width: 182
                        from: 0
                        to: 1
                        stepSize: 0.01
                        value: lineRow.pos / 100
                        onMoved: function (v) { root.put(modelData.pos, Math.trunc(Math.round(v * 100)), modelData.tags[1], "Hor" + modelData.n + "Slider") }
                    }
                }
            }
            // The two horizontal lines, moved up and down.
            Rectangle {
                width: parent.width
                height: 229
                color: "#000000"
                border.color: "#202022"
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [
                            { n: 1, on: "lvGuideLine_Vertical1_on_off", pos: "lvGuideLine_Vertical1_pos",
                              tags: [Usage.RTScr_Usage_LiveView_GuidelineVer1Check, Usage.RTScr_Usage_LiveView_GuidelineVer1Slider,
                                     Usage.RTScr_Usage_LiveView_GuidelineVer1Up, Usage.RTScr_Usage_LiveView_GuidelineVer1Down] },
                            { n: 2, on: "lvGuideLine_Vertical2_on_off", pos: "lvGuideLine_Vertical2_pos",
                              tags: [Usage.RTScr_Usage_LiveView_GuidelineVer2Check, Usage.RTScr_Usage_LiveView_GuidelineVer2Slider,
                                     Usage.RTScr_Usage_LiveView_GuidelineVer2Up, Usage.RTScr_Usage_LiveView_GuidelineVer2Down] }
                        ]
                        Item {
                            id: half
                            width: 105
                            height: 229
                            readonly property int pos: root.value(modelData.pos)
                            CheckMark {
                                objectName: "guideVer" + modelData.n + "Check"
                                x: 8
                                y: 8
                                on: root.value(modelData.on) === true
                                onToggled: root.put(modelData.on, !on, modelData.tags[0], "Ver" + modelData.n + "Check")
                            }
                            // Within its half of the row (the popup's view clips beyond it):
                            // a line too wide gets smaller, down to 9 px.
                            Text {
                                x: 28
                                y: 4
                                width: half.width - x - 2
                                text: modelData.n === 1 ? qsTr("Holizon 1") : qsTr("Holizon 2")
                                textFormat: Text.StyledText
                                color: "#c6c6c6"
                                font.pixelSize: 11
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                            }
                            KTLvStepButton {
                                objectName: "guideVer" + modelData.n + "Up"
                                x: 12
                                y: 36
                                source: "qrc:/images/a_l_up.svg"
                                onClicked: root.put(modelData.pos, LvMath.step(half.pos, -1, 0, 100), modelData.tags[2], "Ver" + modelData.n + "Up")
                            }
                            KTLvStepButton {
                                objectName: "guideVer" + modelData.n + "Down"
                                x: 12
                                y: 190
                                source: "qrc:/images/a_l_down.svg"
                                onClicked: root.put(modelData.pos, LvMath.step(half.pos, 1, 0, 100), modelData.tags[3], "Ver" + modelData.n + "Down")
                            }
                            Text {
                                objectName: "guideVer" + modelData.n + "Value"
                                x: 50
                                y: 118
                                text: half.pos + "%"
                                color: "#ffffff"
                                font.pixelSize: 12
                            }
                            KTLvPopupSlider {
                                objectName: "guideVer" + modelData.n + "Slider"
                                x: 14
                                y: 64
                                height: 118
                                vertical: true
                                from: 0
                                to: 1
                                stepSize: 0.01
                                value: half.pos / 100
                                onMoved: function (v) { root.put(modelData.pos, Math.trunc(Math.round(v * 100)), modelData.tags[1], "Ver" + modelData.n + "Slider") }
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 65
                color: "#000000"
                border.color: "#202022"
                readonly property int current: root.value("lvGuideLine_thickness")
                Text {
                    x: 10
                    y: 6
                    text: qsTr("Thickness")
                    color: "#c6c6c6"
                    font.pixelSize: 12
                }
                Text {
                    objectName: "guideThicknessValue"
                    x: 150
                    y: 6
                    text: parent.current
                    color: "#ffffff"
                    font.pixelSize: 12
                }
                KTLvPopupSlider {
                    objectName: "guideThicknessSlider"
                    x: 12
                    y: 36
                    width: 120
                    from: 1
                    to: 10
                    value: parent.current
                    // The thickness slider is not logged.
                    onMoved: function (v) { root.put("lvGuideLine_thickness", Math.round(v), 0, "ThicknessSlider") }
                }
                KTLvStepButton {
                    objectName: "guideThicknessDown"
                    x: 146
                    y: 30
                    width: 20
                    source: "qrc:/images/a_l_down.svg"
                    onClicked: root.put("lvGuideLine_thickness", LvMath.step(parent.current, -1, 1, 10),
                                        Usage.RTScr_Usage_LiveView_GuidelineThckDecrease, "ThicknessDecrease")
                }
                KTLvStepButton {
                    objectName: "guideThicknessUp"
                    x: 176
                    y: 30
                    width: 20
                    source: "qrc:/images/a_l_up.svg"
                    onClicked: root.put("lvGuideLine_thickness", LvMath.step(parent.current, 1, 1, 10),
                                        Usage.RTScr_Usage_LiveView_GuidelineThckIncrease, "ThicknessIncrease")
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
                    color: root.window ? root.window.lvGuideLine_color : "#0080ff"
                }
                Text {
                    x: 44
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Color")
                    color: root.window ? root.window.lvGuideLine_color : "#0080ff"
                    font.pixelSize: 12
                }
                MouseArea {
                    objectName: "guideColor"
                    anchors.fill: parent
                    onClicked: root.showDialog(true)
                }
            }
        }
    }
}
