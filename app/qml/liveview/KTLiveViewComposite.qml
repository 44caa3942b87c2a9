import QtQuick
import "KTLiveViewMath.js" as LvMath

// The live-composite messages over the picture: the preparation and noise-reduction notes, the
// top-right shooting strip and the combining wait. Every 100 ms it asks the camera for the
// remaining noise-reduction time through the adapter's queue, never on this thread.
Item {
    id: root
    objectName: "liveViewComposite"
    z: 999

    readonly property int lcstInactive: 0
    readonly property int lcstPrepare: 1
    readonly property int lcstStandby: 2
    readonly property int lcstShooting: 3
    readonly property int lcstCombining: 4

    property var adapter: null
    property bool singleView: true
    property int shootingStatus: -1
    property bool noiseReduction: false
    property int nrRemainingTime: 0
    property string shutterText: ""
    property int remaining: 0
    property int shots: 0
    property int elapsed: 0
    property bool messageShown: true  // the centred message of PREPARE and STANDBY
    property int waitFrame: 0
    signal controlItemsVisible(bool show)

    readonly property bool narrow: width < 500
    readonly property string stripText: shootingStatus === lcstStandby
            ? LvMath.compositeStandbyText(shutterText)
            : shootingStatus === lcstShooting
              ? LvMath.compositeShootingText(remaining, shutterText, shots, elapsed) : ""
    readonly property string centreText: {
        if (shootingStatus === lcstPrepare)
            return noiseReduction ? qsTr("Message-2-1") : (messageShown ? qsTr("Message-1") : "")
        if (shootingStatus === lcstStandby && messageShown)
            return qsTr("Message-2-2")
        if (shootingStatus === lcstCombining)
            return qsTr("Message-4")
        return ""
    }

    visible: singleView && shootingStatus >= lcstPrepare && shootingStatus <= lcstCombining
    // A centred message covers the picture: the window's control items (grid, level, guide
    // lines, AF frame) give way to it.
    readonly property bool hidesControlItems: visible && centreText !== ""
    onHidesControlItemsChanged: controlItemsVisible(!hidesControlItems)
    Component.onCompleted: controlItemsVisible(!hidesControlItems)

    // The shooting information as the adapter keeps it from the camera's composite reports.
    function readShooting() {
        remaining = adapter.lv_composite_shooting_information_remaining_time()
        shots = adapter.lv_composite_shooting_information_number_completed_shots()
        elapsed = adapter.lv_composite_shooting_information_elapsed_shoot_time()
    }

    function init() {
        readShooting()
        messageShown = true
        messageTimer.restart()
        controlItemsVisible(!hidesControlItems)
    }

    onShootingStatusChanged: init()

    Timer {
        id: messageTimer
        interval: 5000
        onTriggered: root.messageShown = false
    }
    Timer {
        objectName: "nrTimer"
        interval: 100
        repeat: true
        running: root.visible && (root.noiseReduction || root.shootingStatus === root.lcstShooting)
        onTriggered: {
            root.readShooting()
            root.adapter.adp_KRV_func_api_Get_NoiseReduction_RemainingTime_Start()
        }
    }
    Timer {
        interval: 30
        repeat: true
        running: root.visible && root.shootingStatus === root.lcstCombining
        onTriggered: root.waitFrame = (root.waitFrame + 1) % 30
    }

    Rectangle {
        objectName: "compositeMessageBox"
        anchors.fill: parent
        visible: root.centreText !== ""
        color: root.shootingStatus === root.lcstPrepare && !root.noiseReduction
               ? "transparent" : "black"
        Rectangle {
            anchors.centerIn: parent
            width: message.implicitWidth + 40
            height: message.implicitHeight + 40 + (nrText.visible ? nrText.implicitHeight : 0)
            color: "#8007090d"
            border.color: "white"
            border.width: root.shootingStatus === root.lcstPrepare && !root.noiseReduction ? 2 : 0
            Column {
                anchors.centerIn: parent
                spacing: 6
                Text {
                    id: message
                    objectName: "compositeMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: "white"
                    font.pixelSize: root.narrow ? 20 : 30
                    text: root.centreText.split("<br />").join("\n")
                }
                Text {
                    id: nrText
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.noiseReduction
                    color: "white"
                    font.bold: true
                    font.pixelSize: 48
                    text: String(root.nrRemainingTime)
                }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.shootingStatus === root.lcstCombining
                    width: 48
                    height: 48
                    source: "qrc:/images/wait_anim" + root.waitFrame + "_gray.svg"
                }
            }
        }
    }

    Rectangle {
        objectName: "compositeStrip"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        visible: root.stripText !== "" && !(root.shootingStatus === root.lcstStandby && root.messageShown)
        color: "#8007090d"
        width: strip.implicitWidth + 20
        height: strip.implicitHeight + 10
        Text {
            id: strip
            objectName: "compositeStripText"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: root.narrow ? 18 : 26
            text: root.stripText
        }
    }
}
