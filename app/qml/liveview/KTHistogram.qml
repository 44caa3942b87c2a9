import QtQuick

// The selected camera's histogram, asked of the "histgramCapture" provider every 10 ms under a
// fresh id so that no cache answers; a busy camera slows it to 15 ms, an error stops it.
Rectangle {
    id: root
    objectName: "histogram"
    property bool running: visible
    property int counter: 0
    // Width over height of the picture shown; the panel sizes the histogram by it.
    readonly property real aspect: histImage.implicitHeight > 0
                                   ? histImage.implicitWidth / histImage.implicitHeight : 192 / 130
    width: 192
    height: 130
    color: "black"

    Image {
        id: histImage
        objectName: "histImage"
        anchors.fill: parent
        cache: false
        asynchronous: false
        fillMode: Image.Stretch
    }

    Timer {
        id: tick
        interval: 10
        repeat: true
        running: root.running
        onTriggered: {
            var error = typeof videoImageInfo !== "undefined" && videoImageInfo
                    ? videoImageInfo.videoImageError : 0
            if (error === 1) {
                interval = 15
            } else if (error > 1) {
                stop()
                histImage.source = "image://histgramCapture/black"
                return
            } else {
                interval = 10
            }
            root.counter++
            histImage.source = "image://histgramCapture/" + root.counter
        }
    }
}
