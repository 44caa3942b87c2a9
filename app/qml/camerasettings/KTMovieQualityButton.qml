import QtQuick
import Qt5Compat.GraphicalEffects
import "../common"
import KT 1.0 as KT

// A button of the movie-quality windows. `type` chooses what it shows:
// "optionDetailWithRow" a quality row (icon and seven column texts), "optionDetailWithImagePopup"
// the main window's quality button (label and the quality's icon, or its text without one),
// "optionDetailWithTextPref" a filter item (label left, value right), "action" a plain button.
KTAbstractButton {
    id: root

    property string type: "action"
    property var value
    property string labelText: ""
    property string buttonText: ""
    property string optionText: ""
    property alias optionTextTooltip: root.toolTipText
    property url optionImage
    property string pixelText: ""
    property string fpsText: ""
    property string compressMethodText: ""
    property string bitrateText: ""
    property string vfrText: ""
    property string hlgText: ""
    property string sqText: ""
    // Which column texts a row shows (showDetail).
    property var shownColumns: ({ pixel: true, fps: true, compression: true, bitrate: true,
                                  vfr: true, hlg: true, sq: true })

    readonly property bool isRow: type === "optionDetailWithRow"
    readonly property bool isPopupButton: type === "optionDetailWithImagePopup"
    readonly property bool isPref: type === "optionDetailWithTextPref"
    readonly property color textColor: !enabled ? "#646464"
                                       : isRow ? (checked ? "#000000" : "#dddddd")
                                       : isPref ? (checked ? "#000000" : "#ffffff")
                                       : (checked ? "#ffbf1f" : "#dddddd")

    checkedColor: isRow ? "#ffbf1f" : "transparent"

    // Shows the given columns and fits the row to them.
    function showDetail(pixel, fps, compression, bitrate, vfr, hlg, sq) {
        shownColumns = { pixel: pixel, fps: fps, compression: compression, bitrate: bitrate,
                         vfr: vfr, hlg: hlg, sq: sq }
        let w = 75 + 13
        const widths = [[pixel, 75], [fps, 65], [compression, 120], [bitrate, 60], [vfr, 50],
                        [hlg, 65], [sq, 65]]
        for (let i = 0; i < widths.length; ++i) {
            if (widths[i][0])
                w += widths[i][1]
        }
        width = w
    }

    // The disabled and checked forms of an icon: from the brightness provider, or drawn by an
    // effect on OpenGL.
    function iconFor(icon) {
        if (String(icon) === "" || openGLMode)
            return icon
        if (!enabled)
            return "image://brightnessChg/" + icon + "?y=140"
        if (checked)
            return "image://brightnessChg/" + icon + "?y=0"
        return icon
    }

    // The main window's button shows the quality's icon (`source`) where the value would be,
    // or its text when the quality has no icon of ours (an empty name or a missing resource).
    mainImg.visible: false
    readonly property bool hasIcon: String(source) !== "" && popupIcon.status !== Image.Error

    Rectangle {
        z: -1
        anchors.fill: parent
        color: root.currentColor
        border.width: root.strokeWidth
        border.color: root.strokeColor
    }

    Image {
        id: popupIcon
        objectName: "popupIcon"
        visible: root.isPopupButton && root.hasIcon
        source: root.isPopupButton ? root.iconFor(root.source) : ""
        sourceSize.width: 75
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 2 / 5 + 7 - height / 2
    }
    Loader {
        anchors.fill: popupIcon
        active: root.openGLMode && root.isPopupButton && (!root.enabled || root.checked)
        sourceComponent: BrightnessContrast {
            source: popupIcon
            brightness: root.enabled ? -1.0 : -0.3
        }
    }

    Text {
        objectName: "labelItem"
        visible: root.isPopupButton || root.isPref
        text: KT.WholeWords.keepWordsWhole(root.labelText)
        color: root.textColor
        font.family: utilities.getFontFamily()
        font.pixelSize: 12
        // A text too long for its place first gets smaller, down to a readable floor; a label
        // still too long at its normal size takes the cell's margins too. A filter item's label
        // left of its value takes two lines of its row first, broken only between words (not
        // elided then: a word longer than the line counts as not fitting).
        readonly property bool crowded: root.isPopupButton && !root.isPref
                                        && implicitWidth > root.width - 12
        // Above the quality's icon it ends where the icon starts (fonts with tall lines, as the
        // CJK ones, get a little smaller).
        readonly property bool aboveIcon: popupIcon.visible && popupIcon.status === Image.Ready
        elide: root.isPref ? Text.ElideNone : Text.ElideRight
        wrapMode: root.isPref ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        fontSizeMode: aboveIcon || root.isPref ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
        verticalAlignment: root.isPref ? Text.AlignVCenter : Text.AlignTop
        x: root.isPopupButton ? (crowded ? 3 : 6) : 14
        y: root.isPopupButton ? 6 : 0
        height: aboveIcon ? Math.max(9, Math.min(implicitHeight, popupIcon.y - y))
                : root.isPref ? root.height : implicitHeight
        width: root.isPref ? root.width / 2 - 14 : root.width - 2 * x
    }

    Text {
        objectName: "buttonTextItem"
        visible: root.type === "action"
        anchors.fill: parent
        text: root.buttonText
        color: root.textColor
        font.family: utilities.getFontFamily()
        font.pixelSize: 13
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        objectName: "optionTextItem"
        visible: root.isPref || (root.isPopupButton && !root.hasIcon)
        text: root.optionText
        color: root.textColor
        font.family: utilities.getFontFamily()
        font.pixelSize: root.isPref ? 13 : 14
        elide: Text.ElideRight
        // A text too long for its place first gets smaller, down to a readable floor.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        x: root.isPref ? root.width / 2 : 6
        y: root.isPref ? 0 : root.height * 2 / 5 + 7 - height / 2
        width: root.isPref ? root.width / 2 - 14 : root.width - 12
        height: root.isPref ? root.height : implicitHeight
        horizontalAlignment: root.isPref ? Text.AlignRight : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // A quality row: its icon, then the shown columns.
    Image {
        id: rowIcon
        objectName: "rowIcon"
        visible: root.isRow
        x: 0
        width: 75
        height: root.height
        fillMode: Image.PreserveAspectFit
        source: root.isRow ? root.iconFor(root.optionImage) : ""
    }
    Loader {
        anchors.fill: rowIcon
        active: root.openGLMode && root.isRow && (!root.enabled || root.checked)
        sourceComponent: BrightnessContrast {
            source: rowIcon
            brightness: root.enabled ? -1.0 : -0.3
        }
    }
    Row {
        objectName: "columnTexts"
        visible: root.isRow
        x: 75 + 13
        height: root.height
        component Column_: KTStylishText {
            property bool shown: true
            // Its words, kept whole where it wraps.
            property string words
            text: KT.WholeWords.keepWordsWhole(words)
            visible: shown
            height: parent.height
            type: KT.KTStyle.text_style_MovieQualityButton
            color: root.textColor
            // A text too long for its column takes a second line, else gets smaller, down to a
            // readable floor; it breaks only between words (not elided: a word longer than the
            // column then counts as not fitting).
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            rightPadding: 4
        }
        Column_ { objectName: "pixelText"; width: 75; shown: root.shownColumns.pixel; words: root.pixelText }
        Column_ { objectName: "fpsText"; width: 65; shown: root.shownColumns.fps; words: root.fpsText }
        Column_ {
            objectName: "compressMethodText"; width: 120; shown: root.shownColumns.compression
            words: root.compressMethodText
        }
        Column_ { objectName: "bitrateText"; width: 60; shown: root.shownColumns.bitrate; words: root.bitrateText }
        Column_ { objectName: "vfrText"; width: 50; shown: root.shownColumns.vfr; words: root.vfrText }
        Column_ { objectName: "hlgText"; width: 65; shown: root.shownColumns.hlg; words: root.hlgText }
        Column_ { objectName: "sqText"; width: 65; shown: root.shownColumns.sq; words: root.sqText }
    }

    MouseArea {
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
        onClicked: (mouse) => root.clicked(mouse, root)
    }
}
