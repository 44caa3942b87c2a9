import QtQuick

// A 27-pixel button of the live-view control panel: checkable or not, with an optional
// repeat every 300 ms while held.
Rectangle {
    id: root
    property string text: ""
    property bool checkable: false
    property bool checked: false
    property bool repeatWhileHeld: false
    property alias source: icon.source
    signal clicked()
    signal toggled(bool on)
    signal pressed()
    signal released()

    height: 27
    radius: 2
    color: !enabled ? "#202022" : mouse.pressed ? "#5c5c5c" : mouse.containsMouse ? "#434343" : "#07090d"
    border.color: checked ? "#ffbf1f" : "#525256"
    border.width: 1
    opacity: enabled ? 1 : 0.5

    Image {
        id: icon
        anchors.centerIn: parent
        width: Math.min(root.width, root.height) - 6
        height: width
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        visible: source != ""
    }
    Text {
        anchors.centerIn: parent
        text: root.text
        color: root.checked ? "#ffbf1f" : "#c6c6c6"
        font.pixelSize: 12
        elide: Text.ElideRight
        // A text too long for its place first gets smaller, down to a readable floor.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        width: Math.min(implicitWidth, root.width - 6)
        horizontalAlignment: Text.AlignHCenter
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (root.checkable) {
                root.checked = !root.checked
                root.toggled(root.checked)
            }
            if (!root.repeatWhileHeld)
                root.clicked()
        }
        // The first step runs at once; the repeat starts only when that step did not stop it.
        onPressed: {
            root.pressed()
            if (root.repeatWhileHeld) {
                root.repeatArmed = true
                root.clicked()
                if (root.repeatArmed)
                    repeat.start()
            }
        }
        onReleased: { repeat.stop(); root.released() }
        onCanceled: { repeat.stop(); root.released() }
    }
    Timer {
        id: repeat
        objectName: "repeatTimer"
        interval: 300
        repeat: true
        onTriggered: root.clicked()
    }
    property bool repeatArmed: false
    function stopRepeat() {
        repeatArmed = false
        repeat.stop()
    }
}
