import QtQuick
import "../capture"

// The slider popups' lists of the flash window: one row per group setting, a slider of the popup
// kind for the compensation or the manual output of the built-in flash or group A, B or C. A
// list is found by the name of the property its slider edits.
QtObject {
    id: root

    readonly property int sliderWidth: 214
    readonly property int sliderHeight: 120

    property Component sliderComponent: Component {
        KTFlashSlider {
            objectName: "sliderObj"
            width: 214
            height: 120
            windowType: slider_window_flashPopup
        }
    }

    function list(target, manual) {
        return [{ component: sliderComponent,
                  properties: { target: target, type: manual ? 1 : 0,
                                optionText: manual ? qsTr("Flash Light Manual")
                                                   : qsTr("Flash Light Adjustment") } }]
    }

    readonly property var buildInFlashAdjust: list("buildInFlashAdjust", false)
    readonly property var buildInFlashManual: list("buildInFlashManual", true)
    readonly property var aGroupFlashAdjust: list("aGroupFlashAdjust", false)
    readonly property var aGroupFlashManual: list("aGroupFlashManual", true)
    readonly property var bGroupFlashAdjust: list("bGroupFlashAdjust", false)
    readonly property var bGroupFlashManual: list("bGroupFlashManual", true)
    readonly property var cGroupFlashAdjust: list("cGroupFlashAdjust", false)
    readonly property var cGroupFlashManual: list("cGroupFlashManual", true)
}
