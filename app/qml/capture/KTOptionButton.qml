import QtQuick
import KT 1.0 as KT
import "../common"
import "../KTSubFunction.js" as Sub
import "KTOptionLogic.js" as Logic

// A setting button: shows the current value of `target` on the adapter (or on the flash adapter
// for windowType "flash"), offers the choices the camera supports in `popup` and writes a chosen
// value. The owner refreshes it with optionSelect(value) on every change of the property or its
// capability; the button itself never writes on a refresh.
KTRectangleButton {
    id: root

    property string target: ""
    property string windowType: "main"
    property string popupTitle: ""
    property var popup: null
    property var componentsProvider: null
    property bool optionOpen: true
    property bool keepPopupOpen: false
    property bool isForcedDisable: false
    property bool isDetail: false
    property real popupX: 0
    property real popupY: 0
    property int virtualX: 0
    property int virtualY: 0
    property bool valueChangeFlg: false
    // Kept by the recording-mode popup for its nested creative-video button.
    property var rowComponent: null
    // What a derived button does instead (write, click, optionSelectSub, forceClose): QML calls
    // inside this document reach this document's functions, so a derived one hooks in here.
    property var hooks: ({})
    property bool popupClickConnected: false
    // The property whose queries (support, count, values) decide the display.
    property string queryTarget: target

    readonly property var adapter: windowType === "flash" ? flashAdapter : deviceAdapter
    value: target === "" ? undefined : adapter[target]

    // The texts of the value-list targets, for the catalogues.
    readonly property var valueTextKeys: [QT_TR_NOOP("ISO_Auto"), QT_TR_NOOP("ISO_I_Iso"),
        QT_TR_NOOP("IsoGain-Off"), QT_TR_NOOP("IsoGain-Auto"), QT_TR_NOOP("Iso-dB"),
        QT_TR_NOOP("ShutterSpeed-Angle"), QT_TR_NOOP("ShootingMode"), QT_TR_NOOP("CreativeControl")]
    readonly property var shootingModeTargets: ["intelligentAutoMode", "creativeVideoAE", "sqMotion",
        "custom3Set", "custom4Set", "custom5Set", "photoExposure"]

    function trValue(key) {
        return qsTr(key)
    }

    // Writing the value; the drive-mode button writes elsewhere.
    function writeValue() {
        if (windowType === "flash") {
            if (target !== "" && flashAdapter[target] !== undefined)
                flashAdapter[target] = value
        } else if (valueChangeFlg && target !== "" && deviceAdapter[target] !== undefined) {
            deviceAdapter[target] = value
        }
    }
    onValueChanged: hooks.write ? hooks.write() : writeValue()

    onTargetChanged: {
        if (target === "aspectRatio" || target === "recPreviewMode") {
            mainImg.sourceSize.width = 25
            mainImg.sourceSize.height = 25
            mainImg.fillMode = Image.PreserveAspectFit
            mainImg.anchors.centerIn = undefined
            mainImg.anchors.right = right
            mainImg.anchors.verticalCenter = verticalCenter
            // The error mark of the aspect ratio keeps off the edge.
            mainImg.anchors.rightMargin = Qt.binding(function () {
                return target === "aspectRatio" && value === KT.DeviceAdapter.AR_Error ? 8 : 0
            })
        } else if (target !== "creativeVideoAE") {
            // An icon in the place of the value icons (75 x 45; a square one fits in it), so that
            // the label above keeps its band. The place is fixed, not the loaded size: an
            // aspect-fitted image's implicit size follows its geometry.
            mainImg.sourceSize.width = 75
            if (target !== "pscWB") {
                mainImg.sourceSize.height = 45
                mainImg.fillMode = Image.PreserveAspectFit
                mainImg.width = 75
                mainImg.height = 45
            }
            mainImg.anchors.centerIn = undefined
            mainImg.anchors.horizontalCenter = horizontalCenter
            mainImg.anchors.verticalCenter = undefined
            mainImg.y = Qt.binding(function () {
                const top = height * 2 / 5 + 7 - mainImg.height / 2
                return target === "pscWB" ? height / 7
                                          : top + iconDrop(top, height - top - mainImg.height)
            })
        }
        option_string_top_margin = height * 2 / 5 + 7
    }

    // The targets that have no support, count or value query of their own: their buttons show
    // them without (a missing query counts as no support and a count of 0). Every other target's
    // queries must be there: a misspelt one fails loudly instead of showing "-".
    // (The live-view quality is offered by the camera's recommended images instead.)
    readonly property var targetsWithoutQueries: ["imageQuality"]
    // The support query, the count query and the value query of `target`.
    function query(name, arg) {
        const f = adapter[name]
        if (typeof f !== "function" && targetsWithoutQueries.indexOf(queryTarget) >= 0)
            return undefined
        return arg === undefined ? f.call(adapter) : f.call(adapter, arg)
    }
    function supported(v) {
        return query(queryTarget + "Capability", v) === KT.DeviceAdapter.Ternary_True
    }
    function count() {
        const n = query(queryTarget + "CapabilityNum")
        return n === undefined ? 0 : n
    }
    function log(what, v) {
        if (logCol)
            logCol.log(logLevel, logScrTagID, logFile + " " + what, String(v))
    }

    // The rows of this button's list, with the image-quality family of a HEIF camera.
    function rows() {
        if (componentsProvider === null || componentsProvider === undefined)
            return []
        if (target === "imgInfoQuality" && deviceAdapter.imgInfoHeifModeAvailable()) {
            return deviceAdapter.imgInfoJpegHeifMode === KT.Utilities.ImgInfoJHM_JPEG
                   ? componentsProvider.imgInfoQualityJpeg : componentsProvider.imgInfoQualityHeif
        }
        const list = componentsProvider[target]
        return list === undefined ? [] : list
    }

    function tipTitle() {
        return shootingModeTargets.indexOf(target) >= 0 || target === "creativeControlFilter"
               || target === "creativeControlFilterRatin" ? qsTr("ShootingMode") : popupTitle
    }
    function tipText(text) {
        return target === "creativeControlFilter" || target === "creativeControlFilterRatin"
               ? qsTr("CreativeControl") + " " + text : text
    }
    function applyState(state) {
        enabled = state === "enabled"
        disabled = state !== "enabled"
        if (state === "hidden") {
            source = ""
            optionText = "-"
        }
    }
    function showRow(p) {
        const rowType = p.type === undefined ? type : p.type
        if (rowType === "optionWithImagetoText_dm")
            source = driveModeIcon
        else if (p.source !== undefined)
            source = p.source
        else if (p.optionImage !== undefined)
            source = p.optionImage
        if (rowType === "optionWithStyledText" || rowType === "optionWithText"
                || rowType === "optionWithRichText" || p.source === undefined
                || target === "creativeVideoAE")
            optionText = p.optionText
        showImageAndText(p)
        optionTextTooltip = Sub.createPopupHTMLText(tipTitle(), tipText(p.optionText), true)
    }
    // An image-and-text button (the photo styles) shows its row's icon beside its text.
    function imageAndText() {
        return type === "optionWithImageAndText" || type === "optionWithImageAndTextPopup"
    }
    function showImageAndText(p) {
        if (!imageAndText())
            return
        optionImage = p.optionImage !== undefined && String(p.optionImage) !== "" ? p.optionImage : p.source
        optionText = p.optionText
    }

    function popupShowsThis() {
        return popup !== null && popup !== undefined && popup.visible && popup.popup_target === target
    }
    function cameraBusy(withMenu) {
        const s = deviceAdapter.cameraStatus
        return s === KT.Utilities.CamStatus_MovRec_Others || s === KT.Utilities.CamStatus_Playing
               || s === KT.Utilities.CamStatus_Processing
               || (withMenu && s === KT.Utilities.CamStatus_Menu_Displayed)
    }
    function closeOnRefresh(isClicked, withMenu) {
        if (popup === null || popup === undefined || !popup.visible)
            return
        if ((!keepPopupOpen || isClicked) && (popupShowsThis() || cameraBusy(withMenu)))
            popup.dismiss()
    }

    function optionSelect(select, isClicked) {
        if (isClicked === undefined)
            isClicked = false
        if (Logic.isValueListType(type))
            optionSelectTextRealSub(select, isClicked)
        else if (target === "recordingMode")
            optionSelectRecordingMode(select, isClicked)
        else if (hooks.optionSelectSub)
            hooks.optionSelectSub(select, isClicked)
        else
            optionSelectSub(select, isClicked)
        if (isForcedDisable)
            enabled = false
    }

    function optionSelectSub(select, isClicked) {
        if (select !== value || valueChangeFlg)
            log("optionSelectSub", select)
        closeOnRefresh(isClicked, true)
        valueChangeFlg = false
        value = select
        refreshRows(value)
    }

    function optionSelectRecordingMode(select, isClicked) {
        if (select !== value || valueChangeFlg)
            log("optionSelectRecordingMode", select)
        if (popup === null || popup === undefined || !popup.isClicking)
            closeOnRefresh(isClicked, true)
        valueChangeFlg = false
        value = select
        refreshRows(value)
    }

    function refreshRows(current) {
        const list = rows()
        for (let i = 0; i < list.length; ++i) {
            list[i].properties.capable = false
            list[i].properties.checked = false
        }
        source = ""
        optionText = ""
        optionTextTooltip = ""
        if (imageAndText())
            optionImage = ""
        const n = count()
        let found = null
        for (let i = 0; i < list.length; ++i) {
            if (list[i].properties.value === current) {
                found = list[i].properties
                break
            }
        }
        if (found === null) {
            applyState("hidden")
            if (target === "flashDimmer" || target === "whiteBalanceKSet" || target === "flashSync")
                optionTextTooltip = popupTitle
            return
        }
        let state = Logic.displayState(n, supported(current), isDetail)
        if (target === "pscBasePhotoStyle2" && n === 0 && supported(current))
            state = "disabled"
        found.capable = state !== "hidden"
        found.checked = state !== "hidden"
        if (state === "hidden") {
            applyState("hidden")
            if (target === "whiteBalanceKSet" || target === "flashSync")
                optionTextTooltip = popupTitle
            return
        }
        if (target === "recordingMode" && current === KT.Utilities.RM_CreativeVideo) {
            const sub = componentsProvider.creativeVideoAE
            for (let i = 0; i < sub.length; ++i) {
                if (sub[i].properties.value === deviceAdapter.creativeVideoAE) {
                    showRow(sub[i].properties)
                    optionText = sub[i].properties.optionText
                }
            }
        } else {
            showRow(found)
        }
        if (target === "creativeVideoAE" && (deviceAdapter.shotModeStatus === undefined
                || deviceAdapter.shotModeStatus === KT.Utilities.Shot_Mode_Status_Unknown)) {
            const s = deviceAdapter.cameraStatus
            state = s === KT.Utilities.CamStatus_IP_LiveStreaming
                    || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec ? "disabled" : "enabled"
            optionText = found.optionText
        }
        applyState(state)
    }

    function listedValue(i) {
        return query(queryTarget + "CapabilityValue", i)
    }

    // The ISO the camera applies under automatic ISO, shown but never chosen.
    function makeIsoAutoText(v) {
        return Logic.valueText("isoAuto", v, trValue)
    }

    function optionSelectTextRealSub(select, isClicked) {
        if (select !== value || valueChangeFlg)
            log("optionSelectTextRealSub", select)
        closeOnRefresh(isClicked, false)
        valueChangeFlg = false
        value = select
        if (target === "isoAuto") {
            optionText = makeIsoAutoText(value)
            enabled = false
            disabled = true
            return
        }
        let valid = Logic.valueValidBeyondList(target, value)
        for (let i = 0; i < 512 && !valid; ++i) {
            const v = listedValue(i)
            if (v === undefined || v === 0)
                break
            if (v === value)
                valid = true
        }
        const state = Logic.displayState(count(), valid, isDetail)
        if (state === "hidden") {
            applyState("hidden")
            optionTextTooltip = ""
            return
        }
        optionText = Logic.valueText(target, value, trValue)
        optionTextTooltip = Logic.tooltip(popupTitle, optionText)
        applyState(state)
    }

    // ---- opening the popups ------------------------------------------------------------------------

    // Marks each row capable, enabled and checked by the support query.
    function markRows(list) {
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            const ok = supported(p.value)
            p.capable = ok
            p.enabled = ok
            p.checked = ok && p.value === value
        }
    }

    // The button's own place in the coordinates of the popup `p` (this button's popup by
    // default), whatever items lie between the two: a list opens over the button it belongs to.
    function gridPlace(p) {
        const over = p !== undefined ? p : popup
        // (A popup window of its own, the creative-control grid, places itself.)
        if (over === null || over === undefined || typeof over.mapFromItem !== "function")
            return Qt.point(x, y)
        return mapToItem(over, 0, 0)
    }

    function popupPosition(list) {
        const grid = parent !== null ? parent.parent : null
        if (target === "pscWB")
            return Qt.point(parent.width - 96, parent.y + popupY)
        if (target === "creativeVideoAE" && deviceAdapter.recordingModeCapabilityNum() > 0) {
            let ancestor = root
            for (let i = 0; i < 4 && ancestor.parent !== null; ++i)
                ancestor = ancestor.parent
            return Qt.point(ancestor.x, ancestor.y)
        }
        if (type === "optionWithImageAndText")
            return Qt.point(popupX, popupY)
        if (type.endsWith("Ps"))
            return Qt.point(parent.x + popupX, parent.y + popupY)
        if (type === "optionWithText" || type === "optionWithImagetoText"
                || type === "optionWithImagetoText_dm")
            return grid !== null ? Qt.point(grid.width, grid.y + y) : Qt.point(x, y)
        if (type === "optionWithImagetoTextCc" && grid !== null && grid.parent !== null)
            return Qt.point(grid.parent.width, grid.parent.y + y)
        return gridPlace()
    }

    function choose(button) {
        const p = button
        log("selected", p.value)
        const tip = Sub.createPopupHTMLText(tipTitle(), tipText(p.optionText), true)
        if (p.target === "creativeVideoAE") {
            setOption(p, true)
        } else {
            const rowType = p.type
            if (rowType === "optionWithImagetoText_dm")
                source = driveModeIcon
            else if (String(p.source) !== "")
                source = p.source
            if (String(p.source) === "" || rowType === "optionWithStyledText" || rowType === "optionWithText")
                optionText = p.optionText
            showImageAndText(p)
            optionTextTooltip = tip
            valueChangeFlg = true
            value = p.value
        }
        if (target === "recordingMode")
            popup.dismissRecordingMode()
        else
            popup.dismiss()
    }

    function clickSub() {
        const list = rows()
        if (!optionOpen || popup === null || popup === undefined)
            return
        markRows(list)
        if (target === "creativeVideoAE" && deviceAdapter.recordingModeCapabilityNum() > 0
                && deviceAdapter.creativeVideoAECapabilityNum() < 2)
            return
        const pos = popupPosition(list)
        popup.present(pos.x, pos.y, popupTitle, list, target, function (button) { root.choose(button) },
                      root)
    }

    function clickTextRealSub() {
        if (!optionOpen || popup === null || popup === undefined)
            return
        const values = Logic.collectValues(target, listedValue, count())
        const pos = type.endsWith("Ps") ? Qt.point(parent.x + popupX, parent.y + popupY) : gridPlace()
        popup.presentReal(pos.x, pos.y, popupTitle, values, target, value, function (button) {
            log("selected", button.value)
            valueChangeFlg = true
            value = button.value
            optionText = button.optionText
            optionTextTooltip = Sub.createPopupHTMLText(popupTitle, button.optionText)
            popup.dismiss()
        })
    }

    function clickCustomSub() {
        if (popup === null || popup === undefined)
            return
        markRows(rows())
        if (type === "optionWithImagePopup") {
            popup.popup_target = target
            popup.present(popupX, popupY, virtualX, virtualY, popupTitle, value)
        }
    }

    // A choice in the nested creative-video button of the recording-mode popup.
    function setOption(object, isClicked) {
        source = object.source
        optionTextTooltip = "<HTML>" + popupTitle + "<br>" + object.optionText + "</HTML>"
        valueChangeFlg = isClicked
        value = target === "recordingMode" ? KT.Utilities.RM_CreativeVideo : object.value
        const before = deviceAdapter.creativeVideoAECapabilityNum()
        if (deviceAdapter.updateCreativeVideoMode()) {
            if (before === 0)
                object.clickSub()
            // The nested value is sent again: the mode change may have reset it on the camera.
            object.valueChangeFlg = true
            deviceAdapter.creativeVideoAE = object.value
        }
    }

    function forceClosePopup() {
        if (hooks.forceClose) {
            hooks.forceClose()
            return
        }
        if (popupShowsThis())
            popup.dismiss()
    }

    onClicked: {
        if (type === "optionWithImagePopup")
            return
        if (hooks.click)
            hooks.click()
        else if (Logic.isValueListType(type))
            clickTextRealSub()
        else
            clickSub()
    }
}
