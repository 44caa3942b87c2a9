import QtQuick
import KT 1.0 as KT
import "KTOptionLogic.js" as Logic

// A stepped slider: a row of ticks between 12 px insets, a pointed handle under the current
// step, the label and the value text above. Steps outside minRange..maxRange are hidden and
// cannot be reached. Used for exposure compensation, the flash levels and photo-style levels.
Item {
    id: root

    signal sliderValueChanged(int index)

    readonly property int slider_type_adjust: 0
    readonly property int slider_type_manual: 1
    readonly property int slider_type_exposure: 2
    readonly property int slider_type_free: 3
    readonly property int slider_texttype_fraction: 0
    readonly property int slider_texttype_decimals: 1
    readonly property int slider_texttype_positive: 2
    readonly property int slider_window_flash: 0
    readonly property int slider_window_flashPopup: 1
    readonly property int slider_window_main: 2
    readonly property int slider_window_photoStyle: 3

    property string optionText: ""
    property int type: slider_type_adjust
    property int texttype: slider_texttype_fraction
    property int windowType: slider_window_main
    property string target: ""
    property int minVal: 0
    property int maxVal: 0
    property int stepVal: 3
    property int curVal: 0
    property int curIndex: rootStep
    property int minRange: 0
    property int maxRange: modelNum - 1
    property int value: -1
    property int txtSliderValTopMargin: 0

    // The photo-style window sets one step per level.
    property int modelNum: Logic.stepCount(type, minVal, maxVal, stepVal,
                                                    KT.Utilities.FlshManual_Max,
                                                    KT.Utilities.Expo_Max, KT.Utilities.FlshAdj_Max)
    readonly property int rootStep: Logic.rootStep(type, minVal, maxVal, stepVal, modelNum)
    readonly property real scaleLeft: 12
    readonly property real scaleWidth: width - 24
    // The first and last steps are half as wide as the others.
    readonly property real stepWidth: modelNum > 1 ? scaleWidth / (modelNum - 1) : scaleWidth
    readonly property bool openGL: typeof isOpenGLMode !== "undefined" && isOpenGLMode === "true"

    function tickX(i) {
        return scaleLeft + i * stepWidth
    }
    function stepAt(px) {
        const i = Math.round((px - scaleLeft) / stepWidth)
        return Math.max(minRange, Math.min(maxRange, i))
    }
    function curValSetting(val) {
        curVal = val
    }
    onCurValChanged: curIndex = curVal - minVal
    onEnabledChanged: handle.requestPaint()

    function send(index) {
        curIndex = index
        value = index
        sliderValueChanged(index)
        if (windowType === slider_window_main || windowType === slider_window_flash) {
            const adapter = windowType === slider_window_main ? deviceAdapter : flashAdapter
            if (target !== "" && adapter[target] !== undefined)
                adapter[target] = index
        } else if (windowType === slider_window_photoStyle) {
            if (target !== "" && deviceAdapter[target] !== undefined)
                deviceAdapter[target] = Math.max(minVal, Math.min(maxVal, index + minVal))
        }
    }

    function valueText(index) {
        switch (type) {
        case slider_type_exposure:
            return Logic.thirdsText(utilities.enumExposureToVal(index))
        case slider_type_adjust:
            return Logic.thirdsText(utilities.enumFlashAdjToVal(index))
        case slider_type_manual: {
            const v = utilities.enumFlashManualToVal(index)
            return v === 0 ? "1/1" : "1/" + (v / 10)
        }
        default:
            return Logic.freeText(index + minVal, stepVal, texttype)
        }
    }

    function tickColor(i) {
        if (!enabled)
            return "#808080"
        const lo = Math.min(rootStep, curIndex)
        const hi = Math.max(rootStep, curIndex)
        return i >= lo && i <= hi ? "#FFD600" : "#525356"
    }
    function tickTall(i) {
        if (type === slider_type_free && Logic.freeStep(stepVal) === 1)
            return i === 0 || i === modelNum - 1 || i === rootStep
        return i % Logic.freeStep(stepVal) === 0
    }

    Text {
        id: label
        objectName: "sliderLabel"
        visible: root.windowType !== root.slider_window_photoStyle
        x: 6
        y: root.windowType === root.slider_window_flashPopup ? 0 : 4
        width: root.windowType === root.slider_window_flashPopup ? root.width - 12 : root.width / 2 - 6
        height: root.windowType === root.slider_window_flashPopup ? root.height / 4 : root.height / 2 - 4
        text: root.optionText
        color: root.enabled ? "white" : "gray"
        font.family: utilities.getFontFamily()
        font.pixelSize: 13
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // A text too long for its place first gets smaller, down to a readable floor.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }

    Text {
        id: valueLabel
        objectName: "sliderValueText"
        textFormat: Text.RichText
        x: root.windowType === root.slider_window_main || root.windowType === root.slider_window_flash
           ? root.width / 2 : 0
        width: root.windowType === root.slider_window_main || root.windowType === root.slider_window_flash
               ? root.width / 2 - 6 : root.width - 6
        y: root.windowType === root.slider_window_flashPopup ? root.height / 4
           : (root.openGL ? 6 : -6) + root.txtSliderValTopMargin
        height: root.windowType === root.slider_window_flashPopup ? root.height / 4
                : root.height / 2 - y + (root.openGL ? 0 : 6)
        horizontalAlignment: Text.AlignRight
        verticalAlignment: root.openGL ? Text.AlignTop : Text.AlignVCenter
        text: root.valueText(root.curIndex)
        color: root.enabled ? "white" : "gray"
        font.family: utilities.getFontFamily()
        font.pixelSize: 15
    }

    Item {
        id: scale
        objectName: "sliderScale"
        y: root.windowType === root.slider_window_flashPopup ? root.height / 2 : root.height / 2
        width: root.width
        height: root.height - y

        Repeater {
            objectName: "sliderTicks"
            model: root.modelNum
            Rectangle {
                required property int index
                objectName: "tick" + index
                x: root.tickX(index) - 1
                y: 0
                width: 3
                height: root.tickTall(index) ? 10 : 5
                color: root.tickColor(index)
                visible: index >= root.minRange && index <= root.maxRange
                MouseArea {
                    x: -root.stepWidth / 2 + 1
                    width: root.stepWidth
                    height: 20
                    enabled: parent.visible && root.enabled
                    onPressed: root.send(parent.index)
                }
            }
        }

        Canvas {
            id: handle
            objectName: "sliderHandle"
            // The handle's centre while the pointer drags it; -1 at rest on the current step.
            property real dragCentre: -1
            width: 8
            height: 10
            y: 10
            x: dragCentre >= 0 ? dragCentre - width / 2 : root.tickX(root.curIndex) - width / 2 + 0.5
            onXChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = root.enabled ? "#FFD600" : "#808080"
                ctx.beginPath()
                ctx.moveTo(width / 2, 0)
                ctx.lineTo(width, height)
                ctx.lineTo(0, height)
                ctx.closePath()
                ctx.fill()
            }
            // The handle follows the pointer from its first move (no drag threshold), within the
            // usable steps; the current step is the tick under it.
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                enabled: root.enabled
                property real grabOffset: 0
                function pointerX(mouse) {
                    return mapToItem(scale, mouse.x, mouse.y).x - grabOffset
                }
                onPressed: function (mouse) {
                    grabOffset = 0
                    grabOffset = pointerX(mouse) - (handle.x + handle.width / 2)
                }
                onPositionChanged: function (mouse) {
                    if (!pressed)
                        return
                    handle.dragCentre = Math.max(root.tickX(root.minRange),
                                                 Math.min(root.tickX(root.maxRange), pointerX(mouse)))
                    root.curIndex = root.stepAt(handle.dragCentre)
                }
                onReleased: {
                    // Near either end of the range the release takes the end: the last step is
                    // as easy to reach as the first.
                    let index = root.curIndex
                    const centre = handle.x + handle.width / 2
                    if (root.tickX(root.maxRange) - centre < handle.width)
                        index = root.maxRange
                    else if (centre - root.tickX(root.minRange) < handle.width)
                        index = root.minRange
                    handle.dragCentre = -1
                    root.send(index)
                }
                onCanceled: handle.dragCentre = -1
            }
        }
    }
}
