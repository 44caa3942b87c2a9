import QtQuick
import Qt5Compat.GraphicalEffects

// A circular button: only presses inside the circle count.
KTAbstractButton {
    id: root

    // The circle. Until it is set it follows the smaller of width and height, also after the
    // button is complete; setting it sets both. (Followed by handlers, not by a binding: the
    // square it applies changes the size it would be bound to.)
    property real diameter: -1
    property bool diameterApplied: false
    property bool diameterFollowsSize: true
    property bool followingSize: false
    property real followedDiameter: -1
    // The mouse is over the circle (not only over the bounding square).
    readonly property bool containsMouse: mouseInside

    readonly property bool iconDisabled: !enabled || error
    readonly property string darkSource: String(source) === ""
                                         ? "" : "image://brightnessChg/" + source + "?y=0"

    function insideCircle(px, py) {
        const dx = px - width / 2
        const dy = py - height / 2
        const r = diameter / 2
        return dx * dx + dy * dy < r * r
    }
    function applyDiameter() {
        if (diameter <= 0)
            return
        if (width !== diameter)
            width = diameter
        if (height !== diameter)
            height = diameter
    }
    function followSize() {
        const smaller = Math.min(width, height)
        if (!diameterFollowsSize || smaller === diameter)
            return
        followingSize = true
        followedDiameter = smaller
        diameter = smaller
        followingSize = false
    }
    onWidthChanged: followSize()
    onHeightChanged: followSize()
    onDiameterChanged: {
        if (!followingSize)
            diameterFollowsSize = false
        if (diameterApplied)
            applyDiameter()
    }
    Component.onCompleted: {
        // A diameter given with the button is kept.
        if (diameter >= 0 && diameter !== followedDiameter)
            diameterFollowsSize = false
        followSize()
        diameterApplied = true
        applyDiameter()
    }

    mainImg.visible: !(iconDisabled && !openGLMode)

    Rectangle {
        id: rectangle
        objectName: "circle"
        z: -1
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter
        radius: root.diameter / 2
        color: root.currentColor
        border.width: root.strokeWidth
        border.color: root.strokeColor
    }

    // Disabled or in error: a darkened copy of the icon.
    Image {
        id: darkImg
        objectName: "darkImg"
        anchors.centerIn: parent
        source: root.openGLMode ? "" : root.darkSource
        visible: root.iconDisabled && !root.openGLMode
    }
    Loader {
        anchors.fill: root.mainImg
        active: root.openGLMode && root.iconDisabled
        sourceComponent: BrightnessContrast {
            source: root.mainImg
            brightness: -0.6
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: (mouse) => {
            root.mouseX = mouse.x
            root.mouseY = mouse.y
            root.mouseInside = root.insideCircle(mouse.x, mouse.y)
        }
        onEntered: {
            // A pointer that jumps in brings no move: its place comes with the entry.
            root.mouseX = mouseX
            root.mouseY = mouseY
            root.mouseInside = root.insideCircle(mouseX, mouseY)
            root.entered()
        }
        onExited: {
            root.mouseInside = false
            root.exited()
        }
        onPressed: (mouse) => {
            if (!root.insideCircle(mouse.x, mouse.y)) {
                mouse.accepted = false
                return
            }
            root.mouseDown = true
            root.pressed(mouse, root)
        }
        onReleased: (mouse) => {
            root.mouseDown = false
            root.released(root.insideCircle(mouse.x, mouse.y))
        }
        onClicked: (mouse) => {
            if (root.insideCircle(mouse.x, mouse.y))
                root.clicked(mouse, root)
        }
        onPressAndHold: (mouse) => {
            if (root.insideCircle(mouse.x, mouse.y))
                root.pressAndHold(mouse, root)
        }
        onCanceled: {
            root.mouseDown = false
            root.canceled()
        }
    }
}
