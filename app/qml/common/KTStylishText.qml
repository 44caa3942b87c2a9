import QtQuick
import KT 1.0 as KT

// A text in one of the application's named styles: font size and weight, palette colour and
// alignment come from `type`, one of KTStyle's text_style_* values. Any other value gives 12 px,
// the default colour, left, centre.
Text {
    id: root

    property int type: KT.KTStyle.text_style_normal

    readonly property var paletteText: KT.KTStyle.palette
    // The entry of `type` in the shared table of text styles.
    readonly property var style: KT.KTStyle.textStyle(type)
    readonly property bool openGLMode: typeof isOpenGLMode !== "undefined" && isOpenGLMode === "true"

    font.family: style.tahoma ? "Tahoma" : utilities.getFontFamily()
    font.pixelSize: openGLMode ? style.glSize : style.size
    font.bold: style.bold
    color: style.colour !== "" ? style.colour : "black"
    horizontalAlignment: style.h
    verticalAlignment: style.v
    // A text given a width too small for it (a longer language, a wider font) gets smaller down
    // to a readable floor instead of running out of its place.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(font.pixelSize, 9)
}
