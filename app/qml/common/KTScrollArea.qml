import QtQuick
import QtQuick.Window
import QtQuick.Templates as T

// The content of a window whose screen may offer less height than the content takes: where the
// window is lower, the content scrolls, by the wheel and by the scroll bar at the right edge;
// where it fits, nothing moves and no bar shows. The content is not dragged: a drag would take
// a held press (the shutter's) away from its button. The bar stands in a strip of its own
// beside the content, never over a control: a press there would move the bar instead.
Flickable {
    id: root

    readonly property bool cut: contentHeight > height
    // Pixels per wheel notch.
    property int wheelStep: 60
    // The width of the bar's strip at the right edge while the content scrolls, else 0.
    readonly property int strip: cut ? bar.width : 0
    // A window as wide as its content (its width fixed): the content's width. The window is
    // that wide, and the strip wider where its height (fixed too: its limits) is lower than the
    // content. The limits are read, not the height the platform reports: that comes later and
    // may carry an older place of the window, which a resize would then give it back.
    property int windowContentWidth: 0
    readonly property bool windowCut: windowContentWidth > 0 && root.Window.window !== null
                                      && contentHeight > root.Window.window.maximumHeight

    contentWidth: windowContentWidth > 0 ? windowContentWidth : width - strip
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

    // The window of fixed width takes the strip beside its content: its limits first, so that
    // the window manager lets it grow (and the window's saver, which follows the maximum width,
    // moves it left first where it would pass its screen).
    readonly property int windowWidth: windowContentWidth + (windowCut ? bar.width : 0)
    function fitWindowWidth() {
        const w = root.Window.window
        if (w === null || windowContentWidth <= 0)
            return
        if (windowWidth > w.maximumWidth) {
            w.maximumWidth = windowWidth
            w.minimumWidth = windowWidth
        } else {
            w.minimumWidth = windowWidth
            w.maximumWidth = windowWidth
        }
        w.width = windowWidth
    }
    onWindowWidthChanged: fitWindowWidth()
    Component.onCompleted: fitWindowWidth()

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
        id: bar
        objectName: "windowScrollBar"
        visible: root.cut
        policy: T.ScrollBar.AlwaysOn
    }
}
