import QtQuick
import QtQuick.Window

// The frame of a live-view tool's popup (grid, guide lines, overlay photo), which the window
// shows beside the control panel: at `placeY` where the window has room for it, else as low as
// the window lets it, and never higher than the window. Where its rows (`rowsHeight`) are
// higher than that, the popup scrolls them (its own scroll area, whose bar's strip it adds to
// its width).
Rectangle {
    property int placeY: 0
    property int rowsHeight: 0
    property int barStrip: 0
    readonly property int room: Window.height

    width: 212 + barStrip
    height: Math.min(rowsHeight + 2 * border.width, room)
    y: Math.max(0, Math.min(placeY, room - height))
    z: 30
    color: "#000000"
    border.color: "#d8d8d8"
    border.width: 1
    visible: false
}
