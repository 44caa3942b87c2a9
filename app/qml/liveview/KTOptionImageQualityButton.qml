import QtQuick
import "KTLiveViewMath.js" as LvMath

// The live-view quality: the rows the camera offers of Fine (2), Std (1) and Low (0); "-" when
// it offers none. A choice goes to the camera through the adapter.
Item {
    id: root
    objectName: "optionImageQualityButton"
    readonly property int lvImgQ_Fine: 2
    readonly property int lvImgQ_Std: 1
    readonly property int lvImgQ_Low: 0
    // Offered qualities, as numbers of the three.
    property var offered: []
    property int current: -1
    property bool popupOpen: false
    signal chosen(int quality)

    readonly property var rows: LvMath.offeredQualities(offered)
    function label(q) {
        return q === lvImgQ_Fine ? qsTr("Fine") : q === lvImgQ_Std ? qsTr("Standard")
                                                                 : q === lvImgQ_Low ? qsTr("Low") : "-"
    }
    readonly property string text: rows.length === 0 || rows.indexOf(current) < 0 ? "-" : label(current)

    width: 212
    height: 27
    KTLiveViewToolButton {
        anchors.fill: parent
        objectName: "imageQualityText"
        text: qsTr("LV Quality") + "  " + root.text
        enabled: root.rows.length > 0
        onClicked: root.popupOpen = !root.popupOpen
    }
    Column {
        objectName: "imageQualityPopup"
        visible: root.popupOpen
        anchors.right: parent.left
        anchors.top: parent.top
        width: 120
        z: 30
        Repeater {
            model: root.rows
            KTLiveViewToolButton {
                width: 120
                text: root.label(modelData)
                checked: modelData === root.current
                onClicked: {
                    root.popupOpen = false
                    root.chosen(modelData)
                }
            }
        }
    }
}
