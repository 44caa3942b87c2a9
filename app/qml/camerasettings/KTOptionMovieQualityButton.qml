import QtQuick
import KT 1.0 as KT
import "../KTSubFunction.js" as Sub

// The main window's movie-quality button (target "recMovie": opens the quality window) and the
// filter window's item buttons (targets movieFrameRate, moviePixel, movieCompressMethod,
// movieVFR, movieHLG: open the value list). The value follows deviceAdapter[target]; only a
// user's choice (valueChangeFlg) writes it back. The owner refreshes it with optionSelect.
KTMovieQualityButton {
    id: root

    property string target: ""
    property var popup: null
    property string popupTitle: ""
    property var componentsProvider: null
    property var rootParent: null
    property real popupX: 0
    property real popupY: 0
    property int virtualX: 0
    property int virtualY: 0
    property bool isDetail: false
    property bool keepPopupOpen: false
    property bool optionOpen: true
    property bool isForcedDisable: false
    property bool valueChangeFlg: false

    readonly property bool isQuality: target === "recMovie"

    value: target === "" ? undefined : deviceAdapter[target]
    onValueChanged: {
        if (valueChangeFlg && target !== "" && deviceAdapter[target] !== undefined)
            deviceAdapter[target] = value
    }

    function rows() {
        if (componentsProvider === null || componentsProvider === undefined)
            return []
        const list = componentsProvider[target]
        return list === undefined ? [] : list
    }
    function capability(v) {
        return deviceAdapter[target + "Capability"](v)
    }
    function popupShowsThis() {
        return popup !== null && popup !== undefined && popup.visible
               && (popup.popup_target === undefined || popup.popup_target === target)
    }
    function cameraBusy() {
        const s = deviceAdapter.cameraStatus
        return s === KT.Utilities.CamStatus_MovRec_Others || s === KT.Utilities.CamStatus_Playing
               || s === KT.Utilities.CamStatus_Processing
    }

    // The main window's quality button: the quality window with a callback that writes the
    // chosen quality.
    function clickCustomSub() {
        if (popup === null || popup === undefined || !optionOpen)
            return
        const list = rows()
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            const ok = capability(value) === KT.DeviceAdapter.Ternary_True
            p.capable = ok
            p.enabled = ok
            p.checked = ok
        }
        popup.present(popupX, popupY, virtualX, virtualY, popupTitle, value, function (row) {
            root.valueChangeFlg = true
            root.value = row.value
            root.source = row.optionImage
            root.optionTextTooltip = "<HTML>" + root.popupTitle + "<br>" + row.optionText + "</HTML>"
            root.popup.dismiss()
        })
    }

    // A filter item: its value list at the button's lower right corner.
    function showPopup() {
        if (popup === null || popup === undefined || !optionOpen)
            return
        const corner = mapToItem(popup.parent, width, height)
        popup.present(corner.x, corner.y, labelText, rows(), target, value, function (button) {
            root.valueChangeFlg = true
            root.value = button.value
            root.optionText = button.optionText
            root.popup.dismiss()
        })
    }

    function optionSelect(select, isClicked) {
        if (isClicked === undefined)
            isClicked = false
        if (popup !== null && popup !== undefined && popup.visible && (!keepPopupOpen || isClicked)
                && (popupShowsThis() || cameraBusy()))
            popup.dismiss()
        valueChangeFlg = false
        value = select
        if (isQuality)
            showQuality()
        else
            showFilterValue()
        if (isForcedDisable)
            enabled = false
    }

    function showFilterValue() {
        const i = componentsProvider.filterIndex(target, value)
        optionText = i < 0 ? "" : componentsProvider.filterText(target, i)
        enabled = true
    }

    function showQuality() {
        const i = componentsProvider.qualityIndex(value)
        if (i < 0) {
            source = ""
            optionText = "-"
            optionTextTooltip = ""
            enabled = false
            return
        }
        const q = componentsProvider.qualityTexts(i)
        source = Sub.getRecModeImage(deviceAdapter.motionPictureFormat, q.pixelValue, q.bitrate,
                                     q.compressionNumbers, q.fps)
        optionText = q.pixel
        let tip = q.pixel + "," + q.fps
        if (!Sub.isRawMoviePixel(q.pixelValue))
            tip += "," + q.compression + "," + q.bitrate
        optionTextTooltip = Sub.createPopupHTMLText(popupTitle, tip)
        enabled = (deviceAdapter.recMovieCapabilityNum() || 0) >= 2 || isDetail
    }

    onClicked: {
        if (!isQuality)
            showPopup()
    }
}
