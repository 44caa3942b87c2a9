import QtQuick
import "KTLiveViewMath.js" as LvMath

// The see-through photograph over the live picture. Its size is the picture's times the fit
// factor (at 100 % it just fits the live picture), scaled and turned about its centre; the
// window keeps the offset of its centre from the live picture's centre (PosX right, PosY up,
// in the camera picture's axes). With its handles shown it can be moved, scaled by a corner
// about the opposite corner and turned by the handle above its top edge.
Rectangle {
    id: root
    objectName: "overlayPhotoFrame"

    property var window: null
    // The item the frame lives in, and the live picture's centre and painted size there.
    property point pictureCentre: Qt.point(0, 0)
    property int rulersSize: 12
    property bool handlesVisible: false
    // While a corner or the rotation handle is dragged.
    readonly property bool cornerDragging: scaleMouse1.pressed || scaleMouse2.pressed
                                           || scaleMouse3.pressed || scaleMouse4.pressed
    readonly property bool rotating: rotateMouse.pressed
    readonly property bool frameDragging: dragArea.drag.active

    property alias overlayImagealias: overlayImage
    property alias dragAreaphoto1: dragArea
    property alias cornerTopLeft1: cornerTopLeft
    property alias cornerTopRight1: cornerTopRight
    property alias cornerBotLeft1: cornerBotLeft
    property alias cornerBotRight1: cornerBotRight
    property alias rotaimage1: rotaimage
    property alias mousescale01: scaleMouse1
    property alias mousescale02: scaleMouse2
    property alias mousescale03: scaleMouse3
    property alias mousescale04: scaleMouse4
    property alias mourorate1: rotateMouse

    signal edited()

    readonly property real fit: window ? window.lvOverlayPhotoScalePhoto : 1
    width: Math.max(1, overlayImage.sourceSize.width * fit)
    height: Math.max(1, overlayImage.sourceSize.height * fit)
    scale: window ? window.lvOverlayPhotoScaling / 100 : 1
    rotation: window ? (window.lv_rotation_mode ? window.lv_rotation_auto : window.lvOverlayPhotoRotation) : 0
    transformOrigin: Item.Center
    color: "transparent"
    visible: false

    Image {
        id: overlayImage
        objectName: "overlayImage"
        anchors.fill: parent
        smooth: true
        cache: false
        asynchronous: false
        opacity: root.window ? root.window.lvOverlayPhotoAspectRatio : 0.5
    }

    function loadImageSource() {
        overlayImage.source = ""
        if (window && window.lvOverSelectedFile !== "")
            overlayImage.source = "image://overlayPhoto/" + encodeURIComponent(window.lvOverSelectedFile)
    }
    function loaded() {
        return overlayImage.source != "" && overlayImage.status !== Image.Null
                && overlayImage.status !== Image.Error && overlayImage.sourceSize.width > 0
    }

    // Places the frame at the live picture's centre plus the offset, and remembers where.
    function place() {
        if (!window)
            return
        var off = LvMath.overlayScreenOffset(window.lv_rotation, window.lvOverlayPhotoPosX, window.lvOverlayPhotoPosY)
        x = pictureCentre.x + off.x - width / 2
        y = pictureCentre.y + off.y - height / 2
        window.lvOverlayPhotoFrameOldPosX = x
        window.lvOverlayPhotoFrameOldPosY = y
    }
    function moved(dx, dy) {
        var d = LvMath.overlayDragDelta(window.lv_rotation, dx, dy)
        window.lvOverlayPhotoPosX += d.x
        window.lvOverlayPhotoPosY += d.y
        window.overlayOffsetShown()
    }
    // The frame's movement since the last update, as offset changes.
    function updateX() {
        if (!window)
            return
        var dx = x - window.lvOverlayPhotoFrameOldPosX
        window.lvOverlayPhotoFrameOldPosX = x
        if (dx !== 0)
            moved(dx, 0)
    }
    function updateY() {
        if (!window)
            return
        var dy = y - window.lvOverlayPhotoFrameOldPosY
        window.lvOverlayPhotoFrameOldPosY = y
        if (dy !== 0)
            moved(0, dy)
    }

    // One step of corner scaling: the pointer (px, py) in the handle's coordinates of a corner
    // with signs (sx, sy).
    function scaleByCorner(handle, px, py, sx, sy) {
        if (!window)
            return
        var ox = (px - handle.width / 2) * root.scale * sx
        var oy = (py - handle.height / 2) * root.scale * sy
        if (Math.abs(ox) === Math.abs(oy))
            return
        var alongWidth = Math.abs(ox) > Math.abs(oy)
        var r = LvMath.cornerScale({ width: window.lvOverlayPhotoFrameOldWidth,
                                     height: window.lvOverlayPhotoFrameOldHeight,
                                     scale: root.scale, angle: root.rotation },
                                   { x: sx, y: sy }, alongWidth ? ox : oy, alongWidth)
        window.lvOverlayPhotoScaling = r.scale * 100
        x += r.dx
        y += r.dy
        updateX()
        updateY()
        window.lvOverlayPhotoFrameOldWidth = width * r.scale
        window.lvOverlayPhotoFrameOldHeight = height * r.scale
        root.edited()
    }

    MouseArea {
        id: dragArea
        objectName: "dragAreaphoto1"
        anchors.fill: parent
        visible: root.handlesVisible
        cursorShape: Qt.SizeAllCursor
        drag.target: root
        drag.threshold: 0
        onPositionChanged: if (drag.active) { root.updateX(); root.updateY(); root.edited() }
    }

    component Corner: Rectangle {
        property real sx: 1
        property real sy: 1
        width: 7 / root.scale
        height: width
        color: "white"
        visible: root.handlesVisible
        x: (sx < 0 ? 0 : root.width) - width / 2
        y: (sy < 0 ? 0 : root.height) - height / 2
    }
    Corner {
        id: cornerTopLeft
        objectName: "cornerTopLeft1"
        sx: -1; sy: -1
        MouseArea {
            id: scaleMouse1
            objectName: "mousescale01"
            anchors.fill: parent
            anchors.margins: -3 / root.scale
            cursorShape: Qt.SizeFDiagCursor
            preventStealing: true
            onPositionChanged: function (m) { if (pressed) root.scaleByCorner(parent, m.x, m.y, -1, -1) }
        }
    }
    Corner {
        id: cornerTopRight
        objectName: "cornerTopRight1"
        sx: 1; sy: -1
        MouseArea {
            id: scaleMouse2
            objectName: "mousescale02"
            anchors.fill: parent
            anchors.margins: -3 / root.scale
            cursorShape: Qt.SizeBDiagCursor
            preventStealing: true
            onPositionChanged: function (m) { if (pressed) root.scaleByCorner(parent, m.x, m.y, 1, -1) }
        }
    }
    Corner {
        id: cornerBotLeft
        objectName: "cornerBotLeft1"
        sx: -1; sy: 1
        MouseArea {
            id: scaleMouse3
            objectName: "mousescale03"
            anchors.fill: parent
            anchors.margins: -3 / root.scale
            cursorShape: Qt.SizeBDiagCursor
            preventStealing: true
            onPositionChanged: function (m) { if (pressed) root.scaleByCorner(parent, m.x, m.y, -1, 1) }
        }
    }
    Corner {
        id: cornerBotRight
        objectName: "cornerBotRight1"
        sx: 1; sy: 1
        MouseArea {
            id: scaleMouse4
            objectName: "mousescale04"
            anchors.fill: parent
            anchors.margins: -3 / root.scale
            cursorShape: Qt.SizeFDiagCursor
            preventStealing: true
            onPositionChanged: function (m) { if (pressed) root.scaleByCorner(parent, m.x, m.y, 1, 1) }
        }
    }
    Image {
        id: rotaimage
        objectName: "rotaimage1"
        visible: root.handlesVisible
        width: 17 / root.scale
        height: width
        x: (root.width - width) / 2
        y: -height - 5 / root.scale
        source: "qrc:/images/rotation.svg"
        sourceSize.width: 34
        sourceSize.height: 34
        MouseArea {
            id: rotateMouse
            objectName: "mourorate1"
            anchors.fill: parent
            cursorShape: Qt.SizeAllCursor
            preventStealing: true
            onPressed: if (root.window) root.window.updateCursorScale()
            onReleased: if (root.window) root.window.updateCursorScale()
            onPositionChanged: function (m) {
                if (!pressed || !root.window || !root.parent)
                    return
                var p = mapToItem(root.parent, m.x, m.y)
                var cx = root.x + root.width / 2
                var cy = root.y + root.height / 2
                var a = Math.atan2(p.x - (cx - 0.5), (cy + 0.5) - p.y) * 180 / Math.PI
                root.window.lvOverlayPhotoRotation = a
                root.window.updateRotaOverlayPhoto()
                root.edited()
            }
        }
    }
}
