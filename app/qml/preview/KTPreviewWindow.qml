import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"
import "KTPreviewLogic.js" as Logic

// The last received picture, turned by its EXIF orientation, with zoom, panning and a control
// bar. Created once, hidden, by the root object; every new picture shows it again.
Window {
    id: root

    property string fileName: ""
    property bool showScaleOnTitle: false
    property alias imgStatus: picture.status
    // Step index of the zoom; -1 while the picture is fitted to the window.
    property int zoomIndex: -1
    property real zoomScale: 1.0
    property int rotationIndex: 0
    property real wheelSum: 0
    // Reasons for the mask (bits): 1 camera busy, 2 preferences open, 8 camera menu, 16 search.
    property int maskReasons: 0
    // A picture was asked for and is not ready yet.
    property bool receivedPending: false

    // The windows it opens clear of when it has no usable place of its own (the main window,
    // and live view where the screen has room).
    property alias keepClearOf: windowStateSaver.keepClearOf

    signal imageLoadCommpleted()

    // The picture's size as shown (after rotation, before scaling).
    readonly property real turnedWidth: rotationIndex % 2 === 0 ? picture.implicitWidth
                                                                 : picture.implicitHeight
    readonly property real turnedHeight: rotationIndex % 2 === 0 ? picture.implicitHeight
                                                                  : picture.implicitWidth

    // The picture is read off the GUI thread (a folder that stops answering holds only that
    // read): its scale and orientation are known once it is ready (turnAsReceived).
    function showPicture(path) {
        picture.source = ""
        picture.source = "image://previewCapture/" + path
        fileName = path.substring(path.lastIndexOf("/") + 1)
        showScaleOnTitle = false
        rotationIndex = 0
        receivedPending = true
        // Shown before the fit: a window that was never shown has no size to fit into yet.
        windowStateSaver.placeBeforeShow()
        root.show()
        root.raise()
        if (picture.status === Image.Ready)
            turnAsReceived()
        else
            fit()
    }
    // The new picture's scale on the title and its EXIF rotation, fitted. previewImageInfo holds
    // the picture's own values by now: the provider posts them before the picture.
    function turnAsReceived() {
        receivedPending = false
        var info = typeof previewImageInfo !== "undefined" ? previewImageInfo : null
        showScaleOnTitle = Logic.showsScale(fileName, info ? info.scale : 0)
        rotationIndex = 0
        rotateBy(Logic.orientationDegrees(info ? info.orientation : 0))
    }
    function rotateBy(degrees) {
        rotationIndex = (rotationIndex + degrees / 90 + 4) % 4
        fit()
    }
    function fit() {
        zoomIndex = -1
        zoomScale = Logic.fitScale(canvas.width, canvas.height, turnedWidth, turnedHeight)
        placePicture(canvas.width / 2, canvas.height / 2, zoomScale, true)
    }
    function zoom(direction, wrap, px, py) {
        zoomIndex = Logic.zoomIndex(zoomIndex, zoomScale, direction, wrap)
        var before = zoomScale
        zoomScale = Logic.zoomSteps[zoomIndex]
        placePicture(px, py, before, false)
    }
    // Keeps the picture point under (px, py) where it was, then centres or clamps.
    function placePicture(px, py, before, centre) {
        var w = turnedWidth * zoomScale
        var h = turnedHeight * zoomScale
        var x = centre ? (canvas.width - w) / 2 : px - (px - holder.x) * zoomScale / before
        var y = centre ? (canvas.height - h) / 2 : py - (py - holder.y) * zoomScale / before
        var ax = Logic.place(x, w, canvas.width)
        var ay = Logic.place(y, h, canvas.height)
        holder.x = ax.pos
        holder.y = ay.pos
        dragArea.drag.minimumX = ax.min
        dragArea.drag.maximumX = ax.max
        dragArea.drag.minimumY = ay.min
        dragArea.drag.maximumY = ay.max
    }
    function wheel(delta, px, py) {
        var step = Logic.wheelStep(wheelSum, delta)
        wheelSum = step.sum
        if (step.zoom !== 0)
            zoom(step.zoom, false, px, py)
    }

    title: Logic.title(qsTr("Preview"), fileName, showScaleOnTitle, zoomIndex, zoomScale)
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint | Qt.WindowCloseButtonHint
    color: "#292b2d"

    onWidthChanged: resizeTimer.restart()
    onHeightChanged: resizeTimer.restart()
    onClosing: function(close) {
        if (root.visibility === Window.Maximized) {
            close.accepted = false
            root.hide()
        }
    }
    onActiveChanged: {
        if (active && maskReasons !== 0 && typeof utilities !== "undefined")
            utilities.preferenceWindowActive()
    }

    Timer {
        id: resizeTimer
        interval: 1
        onTriggered: {
            if (root.zoomIndex < 0)
                root.fit()
            else
                root.placePicture(canvas.width / 2, canvas.height / 2, root.zoomScale, false)
        }
    }

    KTWindowStateSaver {
        id: windowStateSaver
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Preview
        defaultWidth: 584
        defaultHeight: 463
    }

    Item {
        id: canvas
        anchors.fill: parent
        clip: true
        // The window's content gets its size only when the platform shows it, which may be
        // after the picture was fitted.
        onWidthChanged: refitWhenFitted()
        onHeightChanged: refitWhenFitted()
        function refitWhenFitted() {
            if (root.zoomIndex < 0)
                root.fit()
        }

        Item {
            id: holder
            objectName: "pictureHolder"
            width: root.turnedWidth * root.zoomScale
            height: root.turnedHeight * root.zoomScale

            Image {
                id: picture
                objectName: "picture"
                cache: false
                asynchronous: true
                smooth: root.zoomScale < 1.0
                onStatusChanged: {
                    if (status !== Image.Ready)
                        return
                    if (root.receivedPending)
                        root.turnAsReceived()
                    else if (root.zoomIndex < 0)
                        root.fit()
                }
                mipmap: false
                transformOrigin: Item.TopLeft
                transform: [
                    Rotation {
                        angle: root.rotationIndex * 90
                    },
                    Translate {
                        x: Logic.rotationOffset(root.rotationIndex, picture.implicitWidth,
                                                picture.implicitHeight).x
                        y: Logic.rotationOffset(root.rotationIndex, picture.implicitWidth,
                                                picture.implicitHeight).y
                    },
                    Scale {
                        xScale: root.zoomScale
                        yScale: root.zoomScale
                    }
                ]
            }
        }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            hoverEnabled: true
            drag.target: holder
            onPositionChanged: {
                controlBar.visible = true
                hideTimer.restart()
            }
            onWheel: function(event) {
                root.wheel(event.angleDelta.y, event.x, event.y)
            }
        }
        PinchHandler {
            target: null
            onActiveChanged: {
                if (active)
                    root.zoom(1, true, centroid.position.x, centroid.position.y)
            }
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: {
            if (barHover.hovered)
                restart()
            else
                controlBar.visible = false
        }
    }

    Row {
        id: controlBar
        objectName: "controlBar"
        visible: false
        spacing: 8
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        HoverHandler {
            id: barHover
        }
        Repeater {
            model: [
                { image: "preview_left.svg", action: "left" },
                { image: "preview_right.svg", action: "right" },
                { image: "preview_zoomout.svg", action: "out" },
                { image: "preview_zoomin.svg", action: "in" },
                { image: "preview_maximize.svg", action: "fit" }
            ]
            Rectangle {
                required property var modelData
                width: 30
                height: 30
                radius: 3
                color: buttonArea.pressed ? "#5c5c5c" : buttonArea.containsMouse ? "#525356"
                                                                                  : "#434343"
                border.color: "#808080"
                Image {
                    anchors.centerIn: parent
                    source: "qrc:/images/" + parent.modelData.image
                    sourceSize.width: 24
                    sourceSize.height: 24
                }
                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        var a = parent.modelData.action
                        if (a === "left")
                            root.rotateBy(-90)
                        else if (a === "right")
                            root.rotateBy(90)
                        else if (a === "out")
                            root.zoom(-1, false, canvas.width / 2, canvas.height / 2)
                        else if (a === "in")
                            root.zoom(1, false, canvas.width / 2, canvas.height / 2)
                        else
                            root.fit()
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "mask"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: root.maskReasons !== 0
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: function(event) { event.accepted = true }
        }
    }

    Connections {
        target: typeof deviceAdapter !== "undefined" ? deviceAdapter : null
        ignoreUnknownSignals: true
        function onPcSavedFilePathChanged() {
            root.showPicture(deviceAdapter.pcSavedFilePath)
        }
        function onCameraStatusChanged() {
            var s = deviceAdapter.cameraStatus
            if (s === KT.DeviceAdapter.CamStatus_MovRec_Others || s === KT.DeviceAdapter.CamStatus_Playing
                    || s === KT.DeviceAdapter.CamStatus_Processing)
                root.maskReasons = (root.maskReasons | 1) & ~8
            else if (s === KT.DeviceAdapter.CamStatus_Menu_Displayed)
                root.maskReasons = (root.maskReasons | 8) & ~1
        }
        function onCameraStatusCompleteNotify() {
            var s = deviceAdapter.cameraStatus
            if (s !== KT.DeviceAdapter.CamStatus_MovRec_Others && s !== KT.DeviceAdapter.CamStatus_Playing
                    && s !== KT.DeviceAdapter.CamStatus_Processing
                    && s !== KT.DeviceAdapter.CamStatus_Menu_Displayed)
                root.maskReasons = root.maskReasons & ~9
        }
    }
    Connections {
        target: typeof utilities !== "undefined" ? utilities : null
        ignoreUnknownSignals: true
        function onPreferenceWindowVisibleChangedNotify(flg) {
            root.maskReasons = flg ? (root.maskReasons | 2) : (root.maskReasons & ~2)
        }
        function onSearchCamWindowVisibleChangedNotify(flg) {
            root.maskReasons = flg ? (root.maskReasons | 16) : (root.maskReasons & ~16)
        }
        function onActivateWindowNotify() {
            if (root.visibility === Window.Minimized)
                root.showNormal()
            root.requestActivate()
        }
    }
}
