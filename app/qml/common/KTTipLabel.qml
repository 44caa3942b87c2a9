import QtQuick
import QtQuick.Templates as T

// A tool tip that takes no input. It is drawn on the window's overlay, over the window and its
// open lists, but has no mouse area: a press or a hover on it goes to the control underneath,
// as if the tip were not there (a popup tip took the press that the user aimed at the control).
// `owner` is the item it tells about; `atX`, `atY` the tip's top left in the owner's
// coordinates. It stays inside the window, and goes above `atY` less `flipHeight` where the
// window has no room below.
Rectangle {
    id: tip

    property Item owner: null
    property string text: ""
    property real atX: 0
    property real atY: 0
    property real flipHeight: 0
    property alias font: label.font

    readonly property Item overlayItem: T.Overlay.overlay
    parent: overlayItem
    z: 1000000
    enabled: false

    // Placed when shown (a tip goes away with a press, before its owner could move).
    readonly property point ownerAt: owner !== null && overlayItem !== null && overlayItem.width > 0
                                     ? owner.mapToItem(overlayItem, atX, atY) : Qt.point(0, 0)
    readonly property bool roomBelow: overlayItem === null || ownerAt.y + height <= overlayItem.height
    x: overlayItem === null ? 0 : Math.max(0, Math.min(ownerAt.x, overlayItem.width - width))
    y: roomBelow ? ownerAt.y : Math.max(0, ownerAt.y - flipHeight - height)

    width: label.implicitWidth + 2 * 6
    height: label.implicitHeight + 2 * 4
    color: "white"
    border.color: "#808080"

    Text {
        id: label
        objectName: "tipText"
        x: 6
        y: 4
        text: tip.text
        font.family: utilities.getFontFamily()
        font.pixelSize: 12
        color: "black"
    }
}
