import QtQuick
import QtQuick.Templates as T

// The content of a window whose screen may offer less height than the content takes: where the
// window is lower, the content scrolls, by the wheel and by the scroll bar at the right edge;
// where it fits, nothing moves and no bar shows. The content is not dragged: a drag would take
// a held press (the shutter's) away from its button.
Flickable {
    id: root

    readonly property bool cut: contentHeight > height
    // Pixels per wheel notch.
    property int wheelStep: 60

    contentWidth: width
    interactive: false
    boundsBehavior: Flickable.StopAtBounds

    // Back inside the content where the window grows or the content shrinks.
    function keepInBounds() {
        const last = Math.max(0, contentHeight - height)
        if (contentY > last)
            contentY = last
        else if (contentY < 0)
            contentY = 0
    }
    onHeightChanged: keepInBounds()
    onContentHeightChanged: keepInBounds()

    WheelHandler {
        enabled: root.cut
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: function (event) {
            const pixels = event.pixelDelta.y !== 0 ? event.pixelDelta.y
                                                    : event.angleDelta.y / 120 * root.wheelStep
            root.contentY = Math.max(0, Math.min(root.contentHeight - root.height,
                                                 root.contentY - pixels))
        }
    }

    T.ScrollBar.vertical: KTScrollBar {
        objectName: "windowScrollBar"
        visible: root.cut
        policy: T.ScrollBar.AlwaysOn
    }
}
