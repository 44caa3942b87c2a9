import QtQuick
import "KTLiveViewMath.js" as LvMath

// The level gauge: a groove in the middle, pitch marks shifted by the pitch and a roll line
// turned by the roll; green only when the value is exactly 0.
Item {
    id: root
    objectName: "levelIndicator"
    property int rollingDegrees: 0
    property int pitchingDegrees: 0
    property int extraRotation: 0  // manual rotation of the picture

    Image {
        id: groove
        anchors.centerIn: parent
        width: root.width / 3
        height: root.height / 3
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/levelindicator_groove.svg"
        rotation: root.extraRotation
    }

    Canvas {
        id: canvas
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
            ctx.moveTo(W / 2 - 120 * s, H / 2 - d)
            ctx.lineTo(W / 2 - 80 * s, H / 2 - d)
            ctx.moveTo(W / 2 + 80 * s, H / 2 - d)
            ctx.lineTo(W / 2 + 120 * s, H / 2 - d)
            ctx.stroke()
            ctx.save()
            ctx.translate(W / 2, H / 2)
            ctx.rotate((root.rollingDegrees + root.extraRotation) * Math.PI / 180)
            ctx.strokeStyle = root.rollingDegrees === 0 ? "#00ff00" : "#ffff00"
            ctx.beginPath()
            ctx.moveTo(-999, 0)
            ctx.lineTo(-160, 0)
            ctx.moveTo(160, 0)
            ctx.lineTo(999, 0)
            ctx.stroke()
            ctx.restore()
        }
    }
    onRollingDegreesChanged: canvas.requestPaint()
    onPitchingDegreesChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
}
