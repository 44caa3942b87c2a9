import QtQuick

// The transfer dialogs' bar: a light grey box with a green fill proportional to `value`, or
// green blocks running across it while `indeterminate`.
Rectangle {
    id: bar

    property real value: 0.0
    property bool indeterminate: false

    height: 16
    color: "#e6e6e6"
    border.color: "#bcbcbc"
    border.width: 1
    clip: true

    Rectangle {
        objectName: "progressFill"
        visible: !bar.indeterminate
        x: 1
        y: 1
        height: parent.height - 2
        width: (parent.width - 2) * Math.max(0.0, Math.min(1.0, bar.value))
        color: "#17a81a"
    }
    Row {
        id: blocks
        visible: bar.indeterminate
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
            running: bar.indeterminate && bar.visible
            from: -40
            to: 0
            duration: 400
            loops: Animation.Infinite
        }
    }
}
