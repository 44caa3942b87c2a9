import QtQuick
import "KTLiveViewMath.js" as LvMath

// The level gauge: a groove in the middle, pitch marks shifted by the pitch and a roll line
// turned by the roll; green only when the value is exactly 0.
Item {
    id: root
    objectName: "levelIndicator"
    property int rollingDegrees: 0
    property int pitchingDegrees: 0
    // The picture's manual rotation on screen (0 in automatic rotation), and whether it turns the
    // picture by a quarter: the pitch marks then stand upright.
    property int extraRotation: 0
    property bool quarterTurned: false

    Image {
        id: groove
        objectName: "levelGroove"
        anchors.centerIn: parent
        width: root.width / 3
        height: root.height / 3
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/levelindicator_groove.svg"
        rotation: root.extraRotation
    }

    Canvas {
        id: canvas
        objectName: "levelCanvas"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var W = width, H = height
            var s = groove.paintedWidth / 400
            var k = LvMath.levelMark(W, H)
            var d = root.pitchingDegrees * k * H / 4000
            ctx.lineWidth = 2
            ctx.strokeStyle = root.pitchingDegrees === 0 ? "#00ff00" : "#ffff00"
            ctx.beginPath()
            if (root.quarterTurned) {
                ctx.moveTo(W / 2 - d, H / 2 - 120 * s)
                ctx.lineTo(W / 2 - d, H / 2 - 80 * s)
                ctx.moveTo(W / 2 - d, H / 2 + 80 * s)
                ctx.lineTo(W / 2 - d, H / 2 + 120 * s)
            } else {
                ctx.moveTo(W / 2 - 120 * s, H / 2 - d)
                ctx.lineTo(W / 2 - 80 * s, H / 2 - d)
                ctx.moveTo(W / 2 + 80 * s, H / 2 - d)
                ctx.lineTo(W / 2 + 120 * s, H / 2 - d)
            }
            ctx.stroke()
            ctx.save()
            ctx.translate(W / 2, H / 2)
            ctx.rotate((root.rollingDegrees + root.extraRotation) * Math.PI / 180)
            ctx.strokeStyle = root.rollingDegrees === 0 ? "#00ff00" : "#ffff00"
            ctx.beginPath()
            // Drawn in pixels and again at the groove's scale: on a large picture the scaled
            // pair carries the line on to the edges.
            ctx.moveTo(-999, 0)
            ctx.lineTo(-160, 0)
            ctx.moveTo(160, 0)
            ctx.lineTo(999, 0)
            ctx.moveTo(-999 * s, 0)
            ctx.lineTo(-160 * s, 0)
            ctx.moveTo(160 * s, 0)
            ctx.lineTo(999 * s, 0)
            ctx.stroke()
            ctx.restore()
        }
    }
    onRollingDegreesChanged: canvas.requestPaint()
    onExtraRotationChanged: canvas.requestPaint()
    onQuarterTurnedChanged: canvas.requestPaint()
    onPitchingDegreesChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
}
