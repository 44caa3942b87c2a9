import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../capture"
import "../common"

// The panel's live-view quality, aspect-ratio and monitor-preview option buttons, with their own
// catalogue and popup. The buttons follow the camera's values; a camera without the setting
// shows "-".
Column {
    id: root
    objectName: "liveViewOptionButtons"
    property bool forcedDisable: false
    // The camera offers the quality choice (its recommended images were read).
    property bool displayImgQuality: false
    property alias imageQualityButton: qualityButton
    property alias popup: optionPopup
    spacing: 4

    KTLogCollector { id: optionLog; logWindowName: "KTLiveViewControlItem" }
    KTOptionComponentsProvider { id: provider }

    function refresh() {
        qualityButton.optionSelect(deviceAdapter.imageQuality, false)
        aspectButton.optionSelect(deviceAdapter.aspectRatio, false)
        previewButton.optionSelect(deviceAdapter.recPreviewMode, false)
    }
    function closePopups() {
        if (optionPopup.visible)
            optionPopup.dismiss()
    }
    onForcedDisableChanged: refresh()

    Row {
        spacing: 4
        visible: root.displayImgQuality
        Text {
            width: 100
            height: 27
            verticalAlignment: Text.AlignVCenter
            text: KT.WholeWords.keepWordsWhole(qsTr("Image Quality"))
            color: "#c6c6c6"
            font.pixelSize: 12
            // A long label takes two lines, a little smaller, beside its button.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
        }
        KTOptionImageQualityButton {
            id: qualityButton
            width: 100
            height: 27
            popupTitle: qsTr("Image Quality")
            popup: optionPopup
            componentsProvider: provider
            isForcedDisable: root.forcedDisable
            logCol: optionLog
            logFile: "imageQualityButton"
        }
    }

    Row {
        spacing: 4
        Text {
            width: 100
            height: 27
            verticalAlignment: Text.AlignVCenter
            text: KT.WholeWords.keepWordsWhole(qsTr("Aspect Ratio"))
            color: "#c6c6c6"
            font.pixelSize: 12
            // A long label takes two lines, a little smaller, beside its button.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
        }
        KTOptionButton {
            id: aspectButton
            objectName: "aspectRatioButton"
            width: 100
            height: 27
            type: "optionWithImage"
            target: "aspectRatio"
            popupTitle: qsTr("Aspect Ratio")
            popup: optionPopup
            componentsProvider: provider
            isForcedDisable: root.forcedDisable
            logCol: optionLog
            logFile: "aspectRatioButton"
        }
    }
    Row {
        spacing: 4
        Text {
            width: 100
            height: 27
            verticalAlignment: Text.AlignVCenter
            text: KT.WholeWords.keepWordsWhole(qsTr("Monitor Preview"))
            color: "#c6c6c6"
            font.pixelSize: 12
            // A long label takes two lines, a little smaller, beside its button.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
        }
        KTOptionButton {
            id: previewButton
            objectName: "recPreviewModeButton"
            width: 100
            height: 27
            type: "optionWithImage"
            target: "recPreviewMode"
            popupTitle: qsTr("Monitor Preview")
            popup: optionPopup
            componentsProvider: provider
            isForcedDisable: root.forcedDisable
            logCol: optionLog
            logFile: "recPreviewModeButton"
        }
    }
    // Over the whole window, not this column: its shade must take every press beside the list
    // (on the panel or the picture) and close it, as in the other windows. The buttons give
    // their own places in the popup's coordinates.
    KTOptionButtonPopup {
        id: optionPopup
        objectName: "liveViewOptionPopup"
        parent: root.Window.contentItem !== null ? root.Window.contentItem : root
        maximumPopupHeight: 180
        z: 1000
    }

    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onAspectRatioChanged() { aspectButton.optionSelect(deviceAdapter.aspectRatio, false) }
        function onAspectRatioInnerChanged() { aspectButton.optionSelect(deviceAdapter.aspectRatio, false) }
        function onRecPreviewModeChanged() { previewButton.optionSelect(deviceAdapter.recPreviewMode, false) }
        function onRecPreviewModeFlgNumChanged() { previewButton.optionSelect(deviceAdapter.recPreviewMode, false) }
        function onImgQualityChanged() { qualityButton.qualityAnnounced(deviceAdapter.imageQuality) }
        function onDisplayImgQualityChanged() { qualityButton.optionSelect(deviceAdapter.imageQuality, false) }
        function onImageQualityFlgNumChanged() { qualityButton.optionSelect(deviceAdapter.imageQuality, false) }
    }
    Component.onCompleted: refresh()
}
