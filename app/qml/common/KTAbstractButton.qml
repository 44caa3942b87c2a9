import QtQuick
import QtQuick.Controls.Basic

// The base of the two button forms. The forms add the background (id `rectangle`, coloured with
// `currentColor`) and the mouse area (id `mouseArea`), and report the mouse through
// `mouseInside`, `mouseDown`, `mouseX` and `mouseY`.
Item {
    id: root

    signal canceled()
    signal entered()
    signal exited()
    signal clicked(var event, var source)
    signal pressAndHold(var event, var source)
    signal pressed(var event, var source)
    signal released(var containsMouse)

    property bool checked: false
    property bool disabled: false   // no hover and press colours
    property bool error: false      // as disabled, and the icon shows as disabled
    property url source
    property url sourceDsiable
    property url sourceChecked
    property alias mainImg: mainImg
    property alias mainDisableImg: mainDisableImg
    property alias mainCheckedImg: mainCheckedImg
    property string toolTipText: ""
    property int fadeDurationMilliseconds: 250
    property int strokeWidth: 0
    property color strokeColor: "#292b2d"
    property color fillColor: "#07090d"
    property color hoveredColor: "#434343"
    property color pressedColor: "#5c5c5c"
    property color checkedColor: "transparent"

    property bool mouseInside: false
    property bool mouseDown: false
    // A press puts the tool tip away until the pointer has left the button (the press may have
    // opened a list over it).
    property bool toolTipDismissed: false
    onMouseDownChanged: if (mouseDown) toolTipDismissed = true
    onMouseInsideChanged: if (!mouseInside) toolTipDismissed = false
    property real mouseX: 0
    property real mouseY: 0
    property color currentColor: fillColor
    readonly property bool openGLMode: typeof isOpenGLMode !== "undefined" && isOpenGLMode === "true"

    states: [
        State {
            name: "checked"
            when: root.checked && root.checkedColor.a > 0
            PropertyChanges { target: root; currentColor: root.checkedColor }
        },
        State {
            name: "pressed"
            when: root.mouseInside && root.mouseDown && !root.disabled && !root.error
            PropertyChanges { target: root; currentColor: root.pressedColor }
        },
        State {
            name: "hovered"
            when: root.mouseInside && !root.disabled && !root.error
            PropertyChanges { target: root; currentColor: root.hoveredColor }
        }
    ]
    transitions: Transition {
        to: ""
        ColorAnimation { property: "currentColor"; duration: root.fadeDurationMilliseconds }
    }

    Image {
        id: mainImg
        anchors.centerIn: parent
        source: root.source
    }
    Image {
        id: mainDisableImg
        anchors.centerIn: parent
        width: mainImg.width
        height: mainImg.height
        source: root.sourceDsiable
        visible: false
    }
    Image {
        id: mainCheckedImg
        anchors.centerIn: parent
        width: mainImg.width
        height: mainImg.height
        source: root.sourceChecked
        visible: false
    }

    // The tool tip comes half a second after the pointer came in with a text to show (a sweep
    // across a row of buttons shows none), and is made then, not with every button.
    readonly property bool toolTipWanted: mouseInside && !toolTipDismissed && toolTipText !== ""
    property bool toolTipDue: false
    onToolTipWantedChanged: {
        toolTipDue = false
        if (toolTipWanted)
            toolTipTimer.restart()
        else
            toolTipTimer.stop()
    }
    Timer {
        id: toolTipTimer
        interval: 500
        onTriggered: root.toolTipDue = root.toolTipWanted
    }
    Loader {
        id: toolTipLoader
        objectName: "toolTipLoader"
        active: root.toolTipDue && root.toolTipWanted
        sourceComponent: KTTipLabel {
            objectName: "toolTip"
            owner: root
            text: root.toolTipText
            // Placed by the pointer when it appears, then left there: 20 px below it, or above
            // it where the window has no room below. It takes no input, so a press on it still
            // reaches the control underneath.
            atX: pointer.x
            atY: pointer.y + 20
            flipHeight: 24
            property point pointer
            Component.onCompleted: pointer = Qt.point(root.mouseX, root.mouseY)
        }
    }
}
