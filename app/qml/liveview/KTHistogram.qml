import QtQuick

// The selected camera's histogram, asked of the "histgramCapture" provider every 10 ms under a
// fresh id so that no cache answers, while live view runs; a busy camera slows it to 15 ms and
// shows nothing new, another error stops it on the black picture until the next show.
Rectangle {
    id: root
    objectName: "histogram"
    // The live-view information of the window ("videoImageInfo").
    property var lvInfo: null
    property int counter: 0
    // Width over height of the picture shown; the panel sizes the histogram by it.
    readonly property real aspect: histImage.implicitHeight > 0
                                   ? histImage.implicitWidth / histImage.implicitHeight : 192 / 130
    readonly property int vis_Start: 1
    readonly property int vie_NoError: 0
    readonly property int vie_Busy: 1
    width: 192
    height: 130
    color: "#1e1e1e"
    border.color: "#2b2b2b"
    border.width: 1

    Image {
        id: histImage
        objectName: "histImage"
        anchors.fill: parent
        anchors.margins: 1
        cache: false
        asynchronous: false
        fillMode: Image.PreserveAspectFit
        source: "image://histgramCapture/black"
    }

    // Each show starts the polling afresh; hidden, nothing is fetched.
    onVisibleChanged: {
        counter = 0
        tick.interval = 10
        if (visible)
            tick.restart()
        else
            tick.stop()
    }
    Component.onCompleted: if (visible) tick.start()

    Timer {
        id: tick
        objectName: "histogramTimer"
        interval: 10
        repeat: true
        onTriggered: {
            if (!root.lvInfo || root.lvInfo.videoImageStatus !== root.vis_Start)
                return
            var error = root.lvInfo.videoImageError
            if (error === root.vie_NoError) {
                interval = 10
                histImage.source = "image://histgramCapture/" + root.counter
                root.counter++
            } else if (error === root.vie_Busy) {
                interval = 15
            } else {
                stop()
                histImage.source = "image://histgramCapture/black"
            }
        }
    }
}
