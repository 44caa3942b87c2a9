import QtQuick
import KT 1.0 as KT
import "../capture"

// The live-view quality: the option button of `imageQuality` whose popup offers the qualities
// the camera recommends (Fine, Std, Low), each labelled with its transfer size; a choice goes
// to the camera through the adapter unless a live composite is being shot. With no quality
// offered it shows "-" and is disabled.
KTOptionButton {
    id: root
    objectName: "imageQualityButton"
    type: "optionWithImage"
    target: "imageQuality"
    hooks: ({
        click: function () { root.clickSub() },
        optionSelectSub: function (select, isClicked) { root.qualitySelect(select, isClicked) },
        // The choice writes the quality itself; a refresh never does.
        write: function () {}
    })

    // Its image 22 pixels high at the right edge.
    Component.onCompleted: {
        mainImg.anchors.centerIn = undefined
        mainImg.anchors.horizontalCenter = undefined
        mainImg.anchors.verticalCenter = verticalCenter
        mainImg.anchors.right = right
        mainImg.anchors.rightMargin = 4
        mainImg.y = 0
        mainImg.sourceSize.width = 0
        mainImg.sourceSize.height = 22
        mainImg.height = 22
        mainImg.fillMode = Image.PreserveAspectFit
    }

    function originalText(p) {
        return qsTranslate("KTOptionComponentsProvider", p.optionOriginalText)
    }
    function offered(v) {
        return deviceAdapter.lv_image_quality_list_data_display(v) === KT.DeviceAdapter.Ternary_True
    }
    // A live composite being shot (or prepared during its noise reduction) keeps its quality.
    function compositeRefuses() {
        const s = deviceAdapter.lvShootingStatus
        return s === KT.Utilities.LCST_SHOOTING
               || (s === KT.Utilities.LCST_PREPARE
                   && deviceAdapter.cameraStatus === KT.Utilities.CamStatus_Noise_Reduction)
    }

    function clickSub() {
        if (!optionOpen)
            return
        const list = rows()
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            const ok = offered(p.value)
            p.capable = ok
            p.enabled = ok
            p.checked = ok && p.value === value
            if (ok) {
                // The row shows its quality's image beside the transfer size.
                p.optionText = deviceAdapter.lv_image_quality_list_data_resolution(p.value)
                p.type = "optionWithImageAndText"
                p.optionImage = p.source
            }
        }
        const pos = gridPlace()
        popup.present(pos.x, pos.y, popupTitle, list, target,
                      function (button) { root.chooseQuality(button) }, root)
    }
    function chooseQuality(button) {
        log("selected", button.value)
        if (!compositeRefuses()) {
            valueChangeFlg = true
            value = button.value
            source = button.source
            deviceAdapter.imageQuality = button.value
        }
        popup.dismiss()
    }

    // The adapter announces the chosen quality again each time it sends it again (the camera's
    // transfer image was another): the open list still shows what holds, and closing it under
    // the pointer would put the user's click on the control beneath.
    function qualityAnnounced(select) {
        const keep = keepPopupOpen
        keepPopupOpen = keep || (select === value && !valueChangeFlg)
        optionSelect(select, false)
        keepPopupOpen = keep
    }

    function qualitySelect(select, isClicked) {
        if (select !== value || valueChangeFlg)
            log("optionSelect", select)
        closeOnRefresh(isClicked, false)
        valueChangeFlg = false
        value = select
        const list = rows()
        let found = null
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            p.capable = false
            p.checked = false
            if (p.value === select)
                found = p
        }
        if (found !== null) {
            found.capable = true
            found.checked = true
            found.optionText = originalText(found)
            source = found.source
            optionText = ""
            optionTextTooltip = "<HTML>" + popupTitle + "<br>" + found.optionText + "</HTML>"
        }
        applyState(found !== null && deviceAdapter.imageQualityFlagNum() > 0 ? "enabled" : "hidden")
    }
}
