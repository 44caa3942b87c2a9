import QtQuick
import KT 1.0 as KT
import "../common"

// The self-timer popup: the popup frame with the custom-delay button under the list while the
// custom self-timer is offered. The custom delays open in an inner popup; a delay chosen while
// the custom self-timer is the checked choice makes the drive-mode button take it.
KTOptionButtonPopup {
    id: root

    signal changeCustomTime(KTRectangleButton source)

    property var componentsProvider: null
    property var customObj: null
    readonly property alias innerPopup: innerPopup
    readonly property alias customButton: customButton

    disableWhileGrowing: false

    function customRows() {
        return componentsProvider !== null ? componentsProvider.selfTimerCustom : []
    }

    function selfTimerPresent(x, y, label, components, target, onSelected) {
        customObj = null
        let customShown = false
        for (let i = 0; i < components.length; ++i) {
            const p = components[i].properties
            if (p.value === KT.Utilities.SFT_Custom && p.capable)
                customShown = true
        }
        extraItem = customShown ? customButton : null
        if (!customShown) {
            customButton.visible = false
            customButton.parent = root
        }
        presentRows(x, y, label, components, target, onSelected)
        for (let i = 0; i < objects.length; ++i) {
            const b = objects[i]
            if (b.value !== KT.Utilities.SFT_Custom)
                continue
            customObj = b
            const rows = customRows()
            for (let j = 0; j < rows.length; ++j) {
                const p = rows[j].properties
                if (p.value === deviceAdapter.selfTimerCustom
                        && deviceAdapter.selfTimerCustomCapability(p.value) === KT.DeviceAdapter.Ternary_True) {
                    p.checked = true
                    b.source = p.optionImage
                }
            }
        }
    }

    function selfTimerDismiss() {
        if (innerPopup.visible)
            innerPopup.dismiss()
        dismissFrame()
    }
    Component.onCompleted: hooks = { present: selfTimerPresent, dismiss: selfTimerDismiss }

    function openCustom() {
        const rows = customRows()
        for (let i = 0; i < rows.length; ++i) {
            const p = rows[i].properties
            const ok = deviceAdapter.selfTimerCustomCapability(p.value) === KT.DeviceAdapter.Ternary_True
            p.capable = ok
            p.enabled = ok
            p.checked = ok && p.value === deviceAdapter.selfTimerCustom
        }
        const grid = customButton.parent !== null ? customButton.parent.parent : null
        const px = grid !== null ? frame.x + frame.width : customButton.x
        const py = frame.y + customButton.y
        innerPopup.present(px, py, qsTranslate("KTOptionComponentsProvider", "SFT_Custom"), rows,
                           "selfTimerCustom", function (button) {
            deviceAdapter.selfTimerCustom = button.value
            // The custom row shows the delay just picked (the delays are text rows with an icon).
            if (root.customObj !== null && String(button.optionImage) !== "")
                root.customObj.source = button.optionImage
            innerPopup.dismiss()
            if (root.customObj !== null && root.customObj.checked)
                root.changeCustomTime(root.customObj)
        })
    }

    KTRectangleButton {
        id: customButton
        objectName: "customDelayButton"
        property string target: "selfTimerCustom"
        width: 107
        height: 77
        visible: false
        type: "optionWithStyledText"
        optionText: qsTranslate("KTPreferenceWindow", "Preference")
        optionTextTooltip: qsTranslate("KTPreferenceWindow", "Preference")
        value: deviceAdapter.selfTimerCustom
        onClicked: root.openCustom()
    }

    KTOptionButtonPopup {
        id: innerPopup
        objectName: "innerPopup"
        z: 100
    }
}
