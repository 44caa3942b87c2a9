import QtQuick
import KT 1.0 as KT

// A text in one of the application's named styles: font size and weight, palette colour and
// alignment come from `type`. Any other value gives 12 px, the default colour, left, centre.
Text {
    id: root

    readonly property int text_style_normal: 0
    readonly property int text_style_header: 1
    readonly property int text_style_buttonTitle: 2
    readonly property int text_style_halfSize: 3
    readonly property int text_style_threeButton: 100
    readonly property int text_style_wbTuningTitle: 200
    readonly property int text_style_wbTuningLabel: 201
    readonly property int text_style_wbTuningText: 202
    readonly property int text_style_agreementTitle: 300
    readonly property int text_style_agreementContent: 301
    readonly property int text_style_preferSubline: 310
    readonly property int text_style_preferMark: 311
    readonly property int text_style_sliderTitle: 400
    readonly property int text_style_sliderValue: 401
    readonly property int text_style_sliderVal_pu: 402
    readonly property int text_style_sliderVal_ps: 403
    readonly property int text_style_connectionMsg: 500
    readonly property int text_style_liveViewLabel: 600
    readonly property int text_style_liveViewLabelHis: 601
    readonly property int text_style_liveViewDispTime: 602
    readonly property int text_style_liveViewCamOp: 603
    readonly property int text_style_mainProgressTitle: 700
    readonly property int text_style_mainProgressContent: 701
    readonly property int text_style_mainProgressSize: 702
    readonly property int text_style_gridPopup10: 800
    readonly property int text_style_gridPopup12: 801
    readonly property int text_style_gridPopup14: 802
    readonly property int text_style_gridPopup16: 803
    readonly property int text_style_gridPopup20: 804
    readonly property int text_style_afFrameIndicator: 810
    readonly property int text_style_gLineIndicator: 820
    readonly property int text_style_gLinePopup10: 830
    readonly property int text_style_gLinePopup12: 831
    readonly property int text_style_gLinePopup14: 832
    readonly property int text_style_gLinePopup16: 833
    readonly property int text_style_gLinePopup22: 834
    readonly property int text_style_gLinePopup24: 835
    readonly property int text_style_gLinePopup21: 836
    readonly property int text_style_lvItemPopupTitle: 837
    readonly property int text_style_verUpDlg: 900
    readonly property int text_style_liveViewBulbDispTime: 901
    readonly property int text_style_overlayPopup10: 902
    readonly property int text_style_overlayPopup12: 903
    readonly property int text_style_wbmainProgressTitle: 904
    readonly property int text_style_wbmainProgressContent: 905
    readonly property int text_style_MovieQualityButton: 906

    property int type: text_style_normal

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
