import QtQuick
import QtQuick.Window

// The shade under a popup drawn inside its window. Under a window manager a popup must close as
// a list does: a press on the shade, Escape, and the window losing the focus (a click on another
// window or on the desktop) each dismiss it without a choice. The shade takes the pointer's
// hover, so that no control under the popup keeps a hover mark or tool tip, and it closes on the
// press, so that a press that moves before its release is no choice either. While the popup is
// shown the shade holds the keys; the item that had them gets them back.
Rectangle {
    id: shade

    // The popup: an item with dismiss(), shown and hidden through its visibility.
    required property var popup
    property Item focusBefore: null
    // While true the window losing the focus leaves the popup open: a dialog that the popup
    // opened itself (a colour dialog) has taken it.
    property bool holdOpen: false

    anchors.fill: parent
    color: "black"
    opacity: 0.5

    Keys.onEscapePressed: shade.popup.dismiss()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: shade.popup.dismiss()
        // Nor does the wheel scroll the window under it (its button would move off the popup).
        onWheel: function (wheel) { wheel.accepted = true }
    }

    Connections {
        target: shade.popup
        function onVisibleChanged() {
            if (shade.popup.visible) {
                shade.focusBefore = shade.Window.activeFocusItem
                shade.forceActiveFocus()
                return
            }
            const before = shade.focusBefore
            shade.focusBefore = null
            if (before && before.visible)
                before.forceActiveFocus()
        }
    }

    Connections {
        target: shade.Window.window
        function onActiveChanged() {
            if (shade.popup.visible && !shade.holdOpen && !shade.Window.window.active)
                shade.popup.dismiss()
        }
    }
}
