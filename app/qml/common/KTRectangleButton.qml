import QtQuick
import Qt5Compat.GraphicalEffects
import KT 1.0 as KT

// The rectangular button of every window. `type` chooses the layout: which of the label, the
// main text and the state text show, where, and in which fonts (see KTStyle.buttonLayouts).
KTAbstractButton {
    id: root

    property string type: "action"
    property var value
    property var value2
    property string labelText: ""
    property string buttonText: ""
    property string optionText: ""
    property alias optionTextTooltip: root.toolTipText
    property url optionSource
    property url checkedImage
    property url optionImage
    property url optionDisableImage
    property url optionCheckedImage
    property int option_string_top_margin: 30
    property int fontPixelSize: -1
    property real radius: 0
    // Other windows show the current drive and recording mode with these.
    property url driveModeIcon
    property url recordingModeIcon

    property var logCol: null
    property int logLevel: KT.TagDef.RecLvl_Info
    property int logScrTagID: 0
    property string logFile: ""
    property string logText: ""
    property bool logEnable: true
    // The owner takes long presses (pressAndHold). Only then does the button listen for them:
    // one that listens turns a press held past the interval into a long press without a click,
    // and a slow click, or a busy moment between press and release, would be lost.
    property bool holdable: false

    // The layout of `type` from the shared table: which of the label, the main text and the
    // state text show, where and in which fonts, and what else the type decides.
    readonly property var layout: KT.KTStyle.buttonLayout(type)
    readonly property bool isCheckable: layout.checkable
    readonly property bool isCheckOrRadio: layout.checkOrRadio

    readonly property color textColor: !enabled ? "#646464"
                                       : checked ? (layout.darkText ? "#000000" : "#ffbf1f")
                                       : "#dddddd"
    checkedColor: isCheckOrRadio ? "transparent" : "#ffbf1f"

    function fontFamily(fontStyle) {
        return fontStyle[2] === "" ? utilities.getFontFamily() : fontStyle[2] === "default" ? "" : fontStyle[2]
    }
    function fontSize(fontStyle) {
        return fontStyle[0] >= 0 ? fontStyle[0] : (fontPixelSize >= 0 ? fontPixelSize : 21)
    }
    function derived(icon, y) {
        return String(icon) === "" ? "" : "image://brightnessChg/" + icon + "?y=" + y
    }

    // Icons. Without OpenGL the disabled and checked forms come from the brightness provider;
    // on OpenGL an effect darkens the normal icon instead.
    readonly property string mainIconMode: layout.mainIcon
    function iconFor(icon, mode) {
        if (openGLMode || mode === "normal")
            return icon
        if (!enabled)
            return derived(icon, 140)
        if (checked && mode === "full")
            return derived(icon, 0)
        return icon
    }
    readonly property bool hasStateIcon: layout.stateIcon

    mainImg.source: mainIconMode === "none" ? "" : iconFor(source, mainIconMode)
    mainImg.visible: mainIconMode !== "none"
    // How far an icon whose top lies at `top` moves down to make room for a label of two lines
    // above it (two lines at the floor and a pixel), as far as `bottomRoom`, the room below it,
    // allows.
    function iconDrop(top, bottomRoom) {
        return !labelItem.wrapsAboveIcon ? 0
            : Math.max(0, Math.min(Math.ceil(2 * labelFloor.height + 1 - top), bottomRoom - 4))
    }
    mainImg.anchors.verticalCenterOffset: iconDrop((height - mainImg.height) / 2,
                                                   (height - mainImg.height) / 2)
    FontMetrics {
        id: labelFloor
        font.family: labelItem.font.family
        font.pixelSize: labelItem.minimumPixelSize
    }

    Rectangle {
        id: rectangle
        z: -1
        anchors.fill: parent
        radius: root.radius
        color: root.currentColor
        border.width: root.strokeWidth
        border.color: root.strokeColor
    }

    Loader {
        anchors.fill: root.mainImg
        active: root.openGLMode && root.mainIconMode !== "none" && root.mainIconMode !== "normal"
                && (!root.enabled || (root.checked && root.mainIconMode === "full"))
        sourceComponent: BrightnessContrast {
            source: root.mainImg
            brightness: root.enabled ? -1.0 : -0.3
        }
    }

    Rectangle {
        id: checkBar
        objectName: "checkBar"
        x: 0
        y: 2
        width: 4
        height: root.height - 4
        color: root.textColor
        visible: root.checked && root.layout.checkBar
    }

    Text {
        id: labelItem
        objectName: "labelItem"
        visible: root.layout.label !== "none"
        text: KT.WholeWords.keepWordsWhole(root.labelText)
        color: root.textColor
        font.family: root.fontFamily(root.layout.labelFont)
        font.pixelSize: root.fontSize(root.layout.labelFont)
        font.bold: root.layout.labelFont[1]
        // A text too long for its place first gets smaller, down to a readable floor. A label
        // above an icon also keeps clear of it (fonts with tall lines, as the CJK ones), using
        // the band down to the icon's drawn edge (the icons keep a pixel or two of margin); a
        // label above a value that starts below it takes a second line in that band first; a
        // label still too long for one line at its normal size takes the cell's margins too.
        readonly property bool aboveIcon: root.layout.label === "topLeft" && root.mainImg.visible
                                          && root.mainImg.status === Image.Ready
        readonly property bool twoLines: root.layout.label === "topLeft" && !aboveIcon
                                         && optionTextItem.belowLabel && optionTextItem.visible
        readonly property bool crowded: root.layout.label === "topLeft"
                                        && implicitWidth > root.width - 12
        // A label above an icon too long for one line even at the floor takes two, and the
        // icon moves down to make room for them; a label left of its value takes two lines of
        // its row before it gets smaller.
        readonly property bool wrapsAboveIcon: aboveIcon && floorMetrics.advanceWidth > width
        readonly property bool wraps: twoLines || wrapsAboveIcon || root.layout.label === "left"
        TextMetrics {
            id: floorMetrics
            font.family: labelItem.font.family
            font.bold: labelItem.font.bold
            font.pixelSize: labelItem.minimumPixelSize
            text: labelItem.text
        }
        // Not elided on two lines: a word longer than the line then counts as not fitting.
        elide: wraps ? Text.ElideNone : Text.ElideRight
        wrapMode: wraps ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        fontSizeMode: aboveIcon || wraps ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
        x: root.layout.label === "topLeft" ? (crowded ? 3 : 6) : 14
        y: root.layout.label === "topLeft" ? (aboveIcon ? 0 : 6)
           : root.layout.label === "top" ? 0 : (root.height - height) / 2
        height: aboveIcon ? Math.max(12, root.mainImg.y + 1)
                : twoLines ? Math.max(1.5 * font.pixelSize, optionTextItem.inkTop - 2 - y)
                : root.layout.label === "left" ? root.height
                : implicitHeight
        verticalAlignment: aboveIcon ? Text.AlignBottom
                           : root.layout.label === "left" ? Text.AlignVCenter : Text.AlignTop
        // A label on the left of a value on the right of the same line ends before the value.
        readonly property bool beforeValue: root.layout.label === "left" && optionTextItem.visible
                                            && optionTextItem.mode === "right"
        width: beforeValue ? Math.max(0, optionTextItem.x + optionTextItem.width
                                         - optionTextItem.contentWidth - 10 - x)
                           : root.width - 2 * x
    }

    Text {
        id: buttonTextItem
        objectName: "buttonTextItem"
        visible: root.layout.main !== "none"
        text: KT.WholeWords.keepWordsWhole(root.buttonText)
        color: root.textColor
        font.family: root.fontFamily(root.layout.mainFont)
        font.pixelSize: root.fontSize(root.layout.mainFont)
        font.bold: root.layout.mainFont[1]
        // A text too long for its place takes a second line where the button is tall enough,
        // else gets smaller, down to a readable floor (not elided: a word longer than the line
        // then counts as not fitting).
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        // Margins on both sides; a text too long at its size takes narrower ones first.
        readonly property bool crowded: root.layout.main !== "fill" && implicitWidth > root.width - 28
        x: root.layout.main === "fill" || crowded ? 2 : 14
        width: root.width - 2 * x
        height: root.height
        horizontalAlignment: root.layout.main === "fill" ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: optionTextItem
        objectName: "optionTextItem"
        readonly property bool belowLabel: root.labelText !== "" && root.layout.topMargin
        readonly property string mode: root.layout.state === "top10" && String(root.source) === ""
                                       ? "top10" : root.layout.state === "top10" ? "none"
                                       : root.layout.state
        visible: mode !== "none"
        text: KT.WholeWords.keepWordsWhole(root.optionText)
        textFormat: root.layout.format
        color: root.textColor
        font.family: root.fontFamily(root.layout.stateFont)
        font.pixelSize: root.fontSize(root.layout.stateFont)
        font.bold: root.layout.stateFont[1]
        // A text too long for its place first gets smaller, down to a readable floor; a plain
        // one alone in its button (a list's row) takes a second line first (not elided then,
        // as the label).
        readonly property bool twoLines: (mode === "centre" || (mode === "right" && root.labelText === ""))
                                         && textFormat !== Text.RichText
        elide: twoLines ? Text.ElideNone : Text.ElideRight
        // Where its lines start (a label above keeps clear of them).
        readonly property real inkTop: y + (verticalAlignment === Text.AlignVCenter
                                            ? (height - contentHeight) / 2 : 0)
        wrapMode: twoLines ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        fontSizeMode: twoLines ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
        // A centred text keeps 2 px off the button's sides, as a centred button text does.
        x: mode === "halfRight" || mode === "halfCentre" ? root.width / 2
           : mode === "centre" ? 2 : 14
        y: mode === "top10" ? 10 : belowLabel ? root.option_string_top_margin : 0
        width: mode === "halfRight" || mode === "halfCentre" ? root.width / 2 - 6
               : mode === "centre" ? root.width - 4 : root.width - 28
        height: mode === "top10" ? implicitHeight : root.height - y
        horizontalAlignment: mode === "right" ? Text.AlignRight
                             : mode === "centre" || mode === "halfCentre" ? Text.AlignHCenter
                             : Text.AlignLeft
        verticalAlignment: mode === "top10" ? Text.AlignTop : Text.AlignVCenter
    }

    Image {
        id: stateIcon
        objectName: "stateIcon"
        visible: root.hasStateIcon
        source: root.hasStateIcon ? root.iconFor(root.optionImage, "full") : ""
        fillMode: Image.PreserveAspectFit
        height: root.height
        width: root.layout.popupIcon ? optionTextItem.x : implicitWidth
        x: root.layout.popupIcon ? 0 : optionTextItem.x - width
    }
    Loader {
        anchors.fill: stateIcon
        active: root.openGLMode && root.hasStateIcon && (!root.enabled || root.checked)
        sourceComponent: BrightnessContrast {
            source: stateIcon
            brightness: root.enabled ? -1.0 : -0.3
        }
    }

    Image {
        id: checkIcon
        objectName: "checkIcon"
        visible: root.checked && root.layout.checkIcon
        source: visible ? root.checkedImage : ""
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: (mouse) => {
            root.mouseX = mouse.x
            root.mouseY = mouse.y
        }
        onEntered: {
            // A pointer that jumps in brings no move: its place comes with the entry.
            root.mouseX = mouseX
            root.mouseY = mouseY
            root.mouseInside = true
            root.entered()
        }
        onExited: {
            root.mouseInside = false
            root.exited()
        }
        onPressed: (mouse) => {
            root.mouseDown = true
            root.pressed(mouse, root)
        }
        onReleased: {
            root.mouseDown = false
            root.released(0)
        }
        onCanceled: {
            root.mouseDown = false
            root.canceled()
        }
        onClicked: (mouse) => {
            if (root.isCheckable)
                root.checked = !root.checked
            root.clicked(mouse, root)
            if (root.logCol && root.logEnable)
                root.logCol.log(root.logLevel, root.logScrTagID, root.logFile + " clicked",
                                root.logText)
        }
    }
    Connections {
        target: root.holdable ? mouseArea : null
        function onPressAndHold(mouse) { root.pressAndHold(mouse, root) }
    }
}
