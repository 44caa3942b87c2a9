import QtQuick
import KT 1.0 as KT
import "KTOptionLogic.js" as Logic

// The drive-mode button: shows the drive mode or the sub-setting of the current mode (burst
// speed, self-timer, 4K/6K mode, focus select). A camera with a drive-mode list is offered the
// modes first and then the chosen mode's sub-setting; without the list the button edits the
// sub-setting the main window assigned to it.
KTOptionButton {
    id: root

    property string subTarget: ""
    property var subComponent: null
    property var driveModePopup: null
    property var generalPopup: null
    property var selfTimerPopup: null
    property bool driveSelect: false
    property int newDriveMode: -1

    popup: target === "selfTimer" ? selfTimerPopup : generalPopup
    // The burst lists of the three burst modes all edit burstSpeed.
    queryTarget: target === "burstSpeed1" || target === "burstSpeed2" ? "burstSpeed" : target

    readonly property var subModes: [KT.Utilities.DM_Burst, KT.Utilities.DM_Burst1,
        KT.Utilities.DM_Burst2, KT.Utilities.DM_SelfTimer]

    function countDrives() {
        return deviceAdapter.driveModeCapabilityNum()
    }
    onValueChanged: {
        driveSelect = countDrives() !== 0
        if (!driveSelect)
            newDriveMode = -1
    }

    function driveWrite() {
        if (!valueChangeFlg)
            return
        if (driveSelect)
            deviceAdapter[subTarget] = value
        else if (target === "burstSpeed1" || target === "burstSpeed2")
            deviceAdapter.burstSpeed = value
        else if (target !== "")
            deviceAdapter[target] = value
    }

    // The tool tip of a chosen or shown row.
    function driveTip(rowText, fromSelector) {
        const mode = driveSelect ? newDriveMode : deviceAdapter.driveMode
        let text = rowText
        if (subModes.indexOf(mode) >= 0
                || (!fromSelector && (mode === KT.Utilities.DM_4K6K || mode === KT.Utilities.DM_Focus)))
            text = popupTitle + " " + rowText
        return "<HTML>" + qsTr("Drive Mode") + "<br>" + text + "</HTML>"
    }

    function updateButtonDisp(object) {
        optionTextTooltip = driveTip(object.optionText, driveSelect)
        valueChangeFlg = true
        // A choice is written also when it equals the shown value (the custom self-timer
        // taken again after a new delay).
        if (value === object.value)
            driveWrite()
        else
            value = object.value
        disabled = false
        if (String(object.source) !== "")
            source = object.source
        else if (object.optionImage !== undefined && String(object.optionImage) !== "")
            source = object.optionImage
        if (object.type === "optionWithStyledText")
            optionText = object.optionText
    }

    function driveOptionSelectSub(select, isClicked) {
        type = "optionWithImage"
        driveRefresh(select, isClicked)
        keepSelectorOpen()
    }

    // With a drive-mode list this button is the only way to the drive modes: it stays enabled
    // whatever its target shows, and a mode whose target has no row to show (Bracket, a 6K/4K
    // mode the window does not know) is named by its text in the drive-mode list, as a value
    // (that list's images of the sub-setting modes are the last ones it showed, not the
    // camera's).
    function keepSelectorOpen() {
        driveSelect = countDrives() !== 0
        if (!driveSelect) {
            newDriveMode = -1
            return
        }
        if (String(source) === "" && optionText === "-") {
            const text = textOf(componentsProvider.driveModeSelect, deviceAdapter.driveMode)
            if (text !== "") {
                type = "optionWithStyledText"
                optionText = text
                optionTextTooltip = "<HTML>" + qsTr("Drive Mode") + "<br>" + text + "</HTML>"
            }
        }
        enabled = true
        disabled = false
    }

    function driveRefresh(select, isClicked) {
        if (target !== "selfTimer" || select !== KT.Utilities.SFT_Custom) {
            closeOnRefresh(isClicked, true)
            valueChangeFlg = false
            value = select
            refreshRows(value)
            if (enabled || disabled)
                optionTextTooltip = optionTextTooltip === "" ? "" : driveTip(textOf(rows(), value), false)
            return
        }
        // The custom self-timer shows its delay.
        closeOnRefresh(isClicked, true)
        valueChangeFlg = false
        value = select
        const custom = componentsProvider.selfTimerCustom
        source = ""
        optionText = ""
        let found = null
        for (let i = 0; i < custom.length; ++i) {
            if (custom[i].properties.value === deviceAdapter.selfTimerCustom)
                found = custom[i].properties
        }
        if (found === null) {
            applyState("hidden")
            return
        }
        const ok = deviceAdapter.selfTimerCustomCapability(found.value) === KT.DeviceAdapter.Ternary_True
        const state = Logic.displayState(deviceAdapter.selfTimerCustomCapabilityNum(), ok, isDetail)
        if (state !== "hidden") {
            source = found.optionImage
            optionTextTooltip = driveTip(found.optionText, false)
        }
        applyState(state)
    }

    function textOf(list, v) {
        for (let i = 0; i < list.length; ++i) {
            if (list[i].properties.value === v)
                return list[i].properties.optionText
        }
        return ""
    }

    function driveClick() {
        if (driveSelect) {
            driveModeSelector()
            return
        }
        const list = rows()
        if (!optionOpen || popup === null)
            return
        markRows(list)
        const pos = gridPlace()
        popup.present(pos.x, pos.y, popupTitle, list, target, function (button) {
            log("selected", button.value)
            root.updateButtonDisp(button)
            popup.dismiss()
        })
    }

    function imageOf(listName, v, field) {
        const list = componentsProvider[listName]
        for (let i = 0; i < list.length; ++i) {
            if (list[i].properties.value === v)
                return list[i].properties[field === undefined ? "source" : field]
        }
        return undefined
    }

    function driveModeSelector() {
        const list = componentsProvider.driveModeSelect
        const U = KT.Utilities
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            const ok = deviceAdapter.driveModeCapability(p.value) === KT.DeviceAdapter.Ternary_True
            p.capable = ok
            p.enabled = ok
            p.checked = ok && p.value === deviceAdapter.driveMode
            if (!ok)
                continue
            let image
            if (p.value === U.DM_Burst || p.value === U.DM_Burst1 || p.value === U.DM_Burst2)
                image = imageOf("burstSpeedAll", deviceAdapter.burstSpeed)
            else if (p.value === U.DM_SelfTimer)
                image = deviceAdapter.selfTimer === U.SFT_Custom
                        ? imageOf("selfTimerCustom", deviceAdapter.selfTimerCustom, "optionImage")
                        : imageOf("selfTimer", deviceAdapter.selfTimer)
            else if (p.value === U.DM_4K6K)
                image = imageOf("picture4K6K", deviceAdapter.picture4K6K)
            else if (p.value === U.DM_Focus)
                image = imageOf("focusSelect", deviceAdapter.focusSelect)
            else if (p.value === U.DM_Interval)
                p.capable = deviceAdapter.intervalMode === U.INTM_Interval
            else if (p.value === U.DM_Komadori)
                p.capable = deviceAdapter.intervalMode === U.INTM_Komadori
            if (image !== undefined)
                p.source = image
        }
        const pos = gridPlace(driveModePopup)
        driveModePopup.present(pos.x, pos.y, qsTr("Drive Mode"), list, "driveMode", function (button) {
            root.chooseDriveMode(button)
        })
        // A mode whose picture is the stand-in (Bracket, and the sub-setting modes without a
        // value to show) is named by its text.
        const shown = driveModePopup.objects
        for (let i = 0; i < shown.length; ++i) {
            if (String(shown[i].source).endsWith("/button_placeholder.svg")) {
                shown[i].type = "optionWithStyledText"
                shown[i].source = ""
            }
        }
    }

    function chooseDriveMode(button) {
        const U = KT.Utilities
        const d = button.value
        driveModePopup.dismiss()
        let listName = ""
        let title = ""
        if (d === U.DM_Burst || d === U.DM_Burst1 || d === U.DM_Burst2) {
            subTarget = "burstSpeed"
            listName = "burstSpeedAll"
            title = qsTr("Burst")
            deviceAdapter.adp_KRV_func_api_RecInfo_BurstBracket_GetCapability()
        } else if (d === U.DM_SelfTimer) {
            subTarget = "selfTimer"
            listName = "selfTimer"
            title = qsTr("SelfTimer")
            deviceAdapter.adp_KRV_func_api_RecInfo_SelfTimer_GetCapability()
        } else if (d === U.DM_4K6K) {
            subTarget = "picture4K6K"
            listName = "picture4K6K"
            title = qsTr("4K6K")
        } else if (d === U.DM_Focus) {
            subTarget = "focusSelect"
            listName = "focusSelect"
            title = qsTr("Focus")
        } else {
            subTarget = "driveMode"
            deviceAdapter.driveMode = d
            newDriveMode = d
            updateButtonDispSilently(button)
            return
        }
        const list = componentsProvider[listName]
        subComponent = list
        let any = false
        for (let i = 0; i < list.length; ++i) {
            const p = list[i].properties
            const query = deviceAdapter[subTarget + "Capability"]
            const ok = query.call(deviceAdapter, p.value) === KT.DeviceAdapter.Ternary_True
            p.capable = ok
            p.enabled = ok
            p.checked = ok && p.value === deviceAdapter[subTarget]
            any = any || ok
        }
        if (!any)
            return
        const second = subTarget === "selfTimer" ? selfTimerPopup : generalPopup
        const pos = gridPlace(second)
        second.present(pos.x, pos.y, title, list, subTarget, function (choice) {
            log("selected", choice.value)
            deviceAdapter.driveMode = d
            root.newDriveMode = d
            root.updateButtonDisp(choice)
            second.dismiss()
        })
    }

    // The drive mode itself was chosen: it is requested directly, nothing more is written.
    function updateButtonDispSilently(object) {
        optionTextTooltip = driveTip(object.optionText, true)
        disabled = false
        if (String(object.source) !== "") {
            type = "optionWithImage"
            source = object.source
            optionText = ""
        } else if (object.type === "optionWithStyledText") {
            type = object.type
            source = ""
            optionText = object.optionText
        }
    }

    function driveForceClose() {
        for (const p of [driveModePopup, generalPopup, selfTimerPopup]) {
            if (p !== null && p.visible)
                p.dismiss()
        }
    }

    Component.onCompleted: {
        hooks = { write: driveWrite, click: driveClick, optionSelectSub: driveOptionSelectSub,
                  forceClose: driveForceClose }
        if (selfTimerPopup !== null)
            selfTimerPopup.changeCustomTime.connect(function (source) {
                root.updateButtonDisp(source)
            })
        driveSelect = countDrives() !== 0
    }
}
