import QtQuick

// The slider of the live-view popups: a 4-pixel track "#525256", a yellow filled part and a
// small yellow pointer under the position, no visible handle. `reversed` runs it from `to` at
// the left (or top) to `from`; `vertical` stands it upright with `from` at the top.
Item {
    id: root
    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 1
    property bool vertical: false
    property bool reversed: false
    property bool filled: true
    readonly property bool pressed: mouse.pressed
    // Emitted for a user's change only.
    signal moved(real value)

    implicitWidth: vertical ? 20 : 150
    implicitHeight: vertical ? 150 : 20

    readonly property real length: vertical ? height : width
    readonly property real fraction: to === from ? 0
                                                 : Math.max(0, Math.min(1, (value - from) / (to - from)))
    readonly property real position: (reversed ? 1 - fraction : fraction) * length

    function valueAt(pos) {
        var f = Math.max(0, Math.min(1, pos / Math.max(1, length)))
        if (reversed)
            f = 1 - f
        var v = from + f * (to - from)
        if (stepSize > 0)
            v = from + Math.round((v - from) / stepSize) * stepSize
        return Math.max(Math.min(from, to), Math.min(Math.max(from, to), v))
    }

    Rectangle {
        id: track
        x: root.vertical ? (root.width - 4) / 2 : 0
        y: root.vertical ? 0 : (root.height - 4) / 2
        width: root.vertical ? 4 : root.width
        height: root.vertical ? root.height : 4
        radius: 2
        color: "#525256"
    }
    Rectangle {
        visible: root.filled
        x: track.x
        y: track.y
        width: root.vertical ? 4 : root.position
        height: root.vertical ? root.position : 4
        radius: 2
        color: "#ffbf1f"
    }
    Rectangle {
        objectName: "sliderMark"
        width: root.vertical ? 12 : 2
        height: root.vertical ? 2 : 12
        x: root.vertical ? track.x - 4 : root.position - 1
        y: root.vertical ? root.position - 1 : track.y - 4
        color: "#ffbf1f"
    }
    // The pointer below (or beside) the position.
    Canvas {
        width: 8
        height: 6
        x: root.vertical ? track.x + 8 : root.position - 4
        y: root.vertical ? root.position - 3 : track.y + 8
        rotation: root.vertical ? -90 : 0
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#ffbf1f"
            ctx.beginPath()
            ctx.moveTo(4, 0)
            ctx.lineTo(8, 6)
            ctx.lineTo(0, 6)
            ctx.closePath()
            ctx.fill()
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        preventStealing: true
        function pick(m) {
            var v = root.valueAt(root.vertical ? m.y - 4 : m.x - 4)
            if (v !== root.value) {
                root.value = v
                root.moved(v)
            }
        }
        onPressed: function (m) { pick(m) }
        onPositionChanged: function (m) { if (pressed) pick(m) }
    }
}
