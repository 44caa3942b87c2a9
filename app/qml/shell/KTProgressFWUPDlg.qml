import QtQuick
import QtQuick.Window
import "../common"
import KT 1.0 as KT

// Shown while a camera's firmware is updated: a title line, a line with the elapsed time and
// the progress, and a bar. It has no close button; the preferences window dismisses it.
Window {
    id: root

    property alias dialogTitle: root.title
    property alias dialogWidth: root.width
    property alias dialogHeight: root.height
    // Blocks run across the bar while no progress is known.
    property bool indeterminate: false
    property real progress: 0.0

    function setProgressFWUPText1(arg) {
        titleLine.text = arg
    }
    function setProgressFWUPText2(arg) {
        contentLine.text = arg
    }
    function setProgressFWUPBar(arg) {
        progress = Math.max(0.0, Math.min(1.0, arg))
    }
    function dismiss() {
        root.visible = false
        root.destroy()
    }

    title: "KARVO Zareru"
    width: 600
    height: 260
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
    modality: Qt.ApplicationModal
    visible: false
    color: "white"

    KTStylishText {
        id: titleLine
        objectName: "titleLine"
        type: KT.KTStyle.text_style_wbmainProgressTitle
        y: 30
        width: root.width
        horizontalAlignment: Text.AlignHCenter
    }
    KTStylishText {
        id: contentLine
        objectName: "contentLine"
        type: KT.KTStyle.text_style_wbmainProgressContent
        anchors.top: titleLine.bottom
        anchors.topMargin: 30
        width: root.width
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        id: bar
        objectName: "progressBar"
        anchors.top: contentLine.bottom
        anchors.topMargin: 25
        x: 50
        width: root.width - 100
        height: Math.max(2, contentLine.height - 6)
        color: "#e6e6e6"
        border.color: "#bcbcbc"
        border.width: 1
        clip: true

        Rectangle {
            objectName: "progressFill"
            visible: !root.indeterminate
            x: 1
            y: 1
            height: parent.height - 2
            width: (parent.width - 2) * root.progress
            color: "#17a81a"
        }
        Row {
            id: blocks
            visible: root.indeterminate
            y: 1
            height: parent.height - 2
            spacing: 20
            Repeater {
                model: Math.ceil(bar.width / 40) + 1
                Rectangle {
                    width: 20
                    height: blocks.height
                    color: "#17a81a"
                }
            }
            NumberAnimation on x {
                running: root.indeterminate && root.visible
                from: -40
                to: 0
                duration: 400
                loops: Animation.Infinite
            }
        }
    }
}
