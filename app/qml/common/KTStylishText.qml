import QtQuick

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

    readonly property var paletteText: ({
        backgroundDark: "#07090d",
        backgroundLight: "#292b2d",
        foregroundDark: "#808080",
        foregroundLight: "#c6c6c6",
        hovered: "#434343",
        pressed: "#5c5c5c",
        checked: "#000000",
        unchecked: "#dddddd",
        disabled: "#646464",
        ligtGray: "#9c9c9c",
        darkGray: "#505050",
        white: "#ffffff",
        black: "#000000"
    })

    // value: [pixel size, bold, Tahoma, palette colour ("" keeps the default), horizontal,
    // vertical]. The slider values grow to 22 px on OpenGL.
    readonly property var styleTable: {
        const L = Text.AlignLeft, C = Text.AlignHCenter, R = Text.AlignRight
        const M = Text.AlignVCenter, T = Text.AlignTop, B = Text.AlignBottom
        return {
            0: [14, false, false, "unchecked", L, M],
            1: [18, true, false, "unchecked", L, M],
            2: [12, false, false, "unchecked", L, M],
            3: [14, false, true, "unchecked", L, M],
            100: [12, false, false, "unchecked", L, M],
            200: [14, false, false, "", L, M],
            201: [14, false, false, "", C, M],
            202: [18, true, false, "", C, M],
            300: [14, false, false, "", L, M],
            301: [14, false, false, "", L, M],
            310: [12, false, false, "", L, M],
            311: [12, false, false, "darkGray", R, M],
            400: [12, false, false, "unchecked", L, M],
            401: [20, true, true, "unchecked", R, T],
            402: [20, true, true, "unchecked", C, M],
            403: [20, true, true, "unchecked", C, B],
            500: [14, false, false, "white", C, M],
            600: [13, false, false, "", L, M],
            601: [13, false, false, "foregroundDark", L, T],
            602: [25, false, false, "white", L, M],
            603: [14, false, false, "white", L, M],
            700: [35, false, false, "black", L, M],
            701: [25, false, false, "black", L, M],
            702: [15, false, false, "black", L, M],
            800: [10, false, false, "ligtGray", L, M],
            801: [12, false, false, "ligtGray", L, M],
            802: [14, false, false, "ligtGray", L, M],
            803: [16, false, false, "ligtGray", L, M],
            804: [20, false, false, "ligtGray", L, M],
            810: [10, false, false, "ligtGray", L, M],
            820: [16, false, false, "white", L, M],
            830: [10, false, false, "ligtGray", L, M],
            831: [12, false, false, "ligtGray", L, M],
            832: [14, false, false, "", L, M],
            833: [16, false, false, "ligtGray", L, M],
            834: [22, false, false, "ligtGray", L, M],
            835: [24, false, false, "ligtGray", L, M],
            836: [21, false, false, "ligtGray", L, M],
            837: [14, true, false, "ligtGray", L, M],
            900: [17, false, false, "black", L, M],
            901: [25, false, false, "white", L, M],
            902: [10, false, false, "ligtGray", L, M],
            903: [12, false, false, "ligtGray", L, M],
            904: [35, true, false, "black", L, M],
            905: [25, true, false, "black", L, M],
            906: [11, false, false, "black", L, M]
        }
    }
    readonly property var style: styleTable[type] !== undefined
                                 ? styleTable[type]
                                 : [12, false, false, "", Text.AlignLeft, Text.AlignVCenter]
    readonly property bool openGLMode: typeof isOpenGLMode !== "undefined" && isOpenGLMode === "true"

    font.family: style[2] ? "Tahoma" : utilities.getFontFamily()
    font.pixelSize: (openGLMode && type >= text_style_sliderValue && type <= text_style_sliderVal_ps)
                    ? 22 : style[0]
    font.bold: style[1]
    color: style[3] !== "" ? paletteText[style[3]] : "black"
    horizontalAlignment: style[4]
    verticalAlignment: style[5]
}
