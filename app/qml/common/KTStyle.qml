pragma Singleton
import QtQuick

// The look that the shared controls have in common, made once per engine instead of once per
// control: the palette and the named text styles of KTStylishText and the layouts of
// KTRectangleButton. Read-only; the controls look their entries up by `type`.
QtObject {
    // KTStylishText.paletteText.
    readonly property var palette: ({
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

    // The values of KTStylishText.type.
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

    // KTStylishText styles by value: pixel size, bold, Tahoma (else the UI font), colour (a
    // palette entry; "" keeps the Text's default), horizontal and vertical alignment. `glSize`
    // is the size on OpenGL (the slider values grow to 22 px there).
    readonly property var textStyles: {
        const L = Text.AlignLeft, C = Text.AlignHCenter, R = Text.AlignRight
        const M = Text.AlignVCenter, T = Text.AlignTop, B = Text.AlignBottom
        const p = palette
        function s(size, bold, tahoma, colour, h, v, glSize) {
            return { size: size, bold: bold, tahoma: tahoma, colour: colour === "" ? "" : p[colour],
                     h: h, v: v, glSize: glSize === undefined ? size : glSize }
        }
        return {
            0: s(14, false, false, "unchecked", L, M),
            1: s(18, true, false, "unchecked", L, M),
            2: s(12, false, false, "unchecked", L, M),
            3: s(14, false, true, "unchecked", L, M),
            100: s(12, false, false, "unchecked", L, M),
            200: s(14, false, false, "", L, M),
            201: s(14, false, false, "", C, M),
            202: s(18, true, false, "", C, M),
            300: s(14, false, false, "", L, M),
            301: s(14, false, false, "", L, M),
            310: s(12, false, false, "", L, M),
            311: s(12, false, false, "darkGray", R, M),
            400: s(12, false, false, "unchecked", L, M),
            401: s(20, true, true, "unchecked", R, T, 22),
            402: s(20, true, true, "unchecked", C, M, 22),
            403: s(20, true, true, "unchecked", C, B, 22),
            500: s(14, false, false, "white", C, M),
            600: s(13, false, false, "", L, M),
            601: s(13, false, false, "foregroundDark", L, T),
            602: s(25, false, false, "white", L, M),
            603: s(14, false, false, "white", L, M),
            700: s(35, false, false, "black", L, M),
            701: s(25, false, false, "black", L, M),
            702: s(15, false, false, "black", L, M),
            800: s(10, false, false, "ligtGray", L, M),
            801: s(12, false, false, "ligtGray", L, M),
            802: s(14, false, false, "ligtGray", L, M),
            803: s(16, false, false, "ligtGray", L, M),
            804: s(20, false, false, "ligtGray", L, M),
            810: s(10, false, false, "ligtGray", L, M),
            820: s(16, false, false, "white", L, M),
            830: s(10, false, false, "ligtGray", L, M),
            831: s(12, false, false, "ligtGray", L, M),
            832: s(14, false, false, "", L, M),
            833: s(16, false, false, "ligtGray", L, M),
            834: s(22, false, false, "ligtGray", L, M),
            835: s(24, false, false, "ligtGray", L, M),
            836: s(21, false, false, "ligtGray", L, M),
            837: s(14, true, false, "ligtGray", L, M),
            900: s(17, false, false, "black", L, M),
            901: s(25, false, false, "white", L, M),
            902: s(10, false, false, "ligtGray", L, M),
            903: s(12, false, false, "ligtGray", L, M),
            904: s(35, true, false, "black", L, M),
            905: s(25, true, false, "black", L, M),
            906: s(11, false, false, "black", L, M),
            // Any other value.
            other: s(12, false, false, "", L, M)
        }
    }
    function textStyle(type) {
        const style = textStyles[type]
        return style !== undefined ? style : textStyles.other
    }

    // A translated label and its value as the language joins them: "Camera: X" in English,
    // "Caméra : X" in French. The C++ dialogs join theirs with the same catalogue text.
    function labelled(label, value) {
        return qsTranslate("KTLabels", "%1: %2").arg(label).arg(value)
    }

    // KTRectangleButton layouts by type. Fonts are [pixel size, bold, family] with family ""
    // for the UI font, "Tahoma", or "default"; -1 as size takes the button's `fontPixelSize`
    // (21 when that is -1).
    // label: "none", "left" (14 from the left, centred), "topLeft" (6, 6), "top" (top left)
    // main: "none", "fill" (centred over the button), "left" (14 from the left)
    // state: "none", "right" / "leftAligned" (from 14), "centre", "top10", "halfRight",
    //        "halfCentre"
    // With each layout go what the type decides besides: `darkText` (checked text black on
    // the amber background), `topMargin` (the state text starts below a label),
    // `checkable` (a click toggles `checked`), `checkOrRadio` (the check shows by text colour
    // and a bar, not by background), `checkBar`, `checkIcon`, `mainIcon` ("full": disabled and
    // checked forms, "disabledOnly", "normal", "none") and `stateIcon`.
    readonly property var buttonLayouts: {
        const table = layoutTable()
        const all = {}
        for (const type in table)
            all[type] = withTypeRules(type, table[type])
        return all
    }
    function buttonLayout(type) {
        const layout = buttonLayouts[type]
        // Unknown types take the "action" layout and the rules of their name.
        return layout !== undefined ? layout : withTypeRules(type, layoutTable()["action"])
    }

    function layoutTable() {
        const ui = "", tahoma = "Tahoma"
        function f(size, bold, family) { return [size, bold === true, family === undefined ? ui : family] }
        function layout(label, main, state, lf, mf, sf, format) {
            return { label: label, main: main, state: state, labelFont: lf, mainFont: mf,
                     stateFont: sf, format: format === undefined ? Text.PlainText : format }
        }
        const action = layout("none", "fill", "none", f(12, true), f(13, true), f(13, true))
        const checkable = layout("none", "left", "none", f(13), f(13), f(13))
        const imageOnly = layout("none", "none", "none", f(14), f(14), f(14))
        const optionText = layout("left", "none", "right", f(12), f(14, false, "default"), f(13))
        const real = layout("topLeft", "none", "centre", f(12), f(14), f(18, true), Text.RichText)
        const rich = layout("topLeft", "none", "centre", f(12), f(14), f(14), Text.RichText)
        const styled = layout("topLeft", "none", "centre", f(12), f(14), f(17, true),
                              Text.StyledText)
        const styledReal = layout("topLeft", "none", "centre", f(12), f(14), f(-1, true),
                                  Text.StyledText)
        const image = layout("topLeft", "none", "top10", f(12), f(13), f(13))
        const toText = layout("left", "none", "none", f(14), f(14), f(14))
        return {
            "action": action,
            "action_small": layout("none", "fill", "none", f(12, true), f(12, true), f(12, true)),
            "action_smaller": layout("none", "fill", "none", f(10, true), f(10, true),
                                     f(10, true)),
            "action_halfSize": layout("none", "fill", "none", f(12, true, tahoma),
                                      f(13, true, tahoma), f(13, true, tahoma)),
            "action_noBold": layout("none", "fill", "none", f(12), f(13), f(13)),
            "action_left": layout("none", "left", "none", f(12), f(13), f(13)),
            "checkableWithText": checkable,
            "radioWithText": checkable,
            "checkableWithImage": imageOnly,
            "radioWithImage": imageOnly,
            "checkableWithImageAndText": layout("none", "left", "none", f(14, true), f(14, true),
                                                f(14, true)),
            "checkableWithImageAndTextLv": layout("none", "left", "none", f(13, true),
                                                  f(13, true), f(13, true)),
            "optionWithText": optionText,
            "optionWithTextPref": optionText,
            "optionWithDynamicText": layout("left", "none", "leftAligned", f(12),
                                            f(14, false, "default"), f(13)),
            "optionWithTextReal": real,
            "optionWithTextRealPs": real,
            "optionWithRichSelectedText": real,
            "optionWithRichText": rich,
            "optionWithRichTextPs": rich,
            "optionWithStyledText": styled,
            "optionWithStyledTextPs": styled,
            "optionWithStyledTextReal": styledReal,
            "optionWithStyledTextRealPs": styledReal,
            "optionWithStyledSelectedText": styledReal,
            "optionWithStyledTextPictureSize": layout("topLeft", "none", "centre", f(12), f(14),
                                                      f(26, true), Text.StyledText),
            "optionWithImage": image,
            "optionWithImagePopup": image,
            "optionWithImageAndText": layout("none", "none", "halfRight", f(12, true),
                                             f(13, true), f(13, true)),
            "optionWithImageAndTextPopup": layout("none", "none", "halfCentre", f(12, true),
                                                  f(13, true), f(13, true), Text.StyledText),
            "optionWithImagetoText": toText,
            "optionWithImagetoTextCc": toText,
            "optionWithImagetoText_dm": toText,
            "progress": layout("top", "none", "none", f(14), f(14, false, "default"), f(14))
        }
    }

    // What a type's name decides, added to a copy of its layout.
    function withTypeRules(type, layout) {
        function set(names) {
            const result = {}
            for (const name of names)
                result[name] = true
            return result
        }
        // Option types whose checked background is amber: their checked text is black.
        const darkTextTypes = set(["optionWithText", "optionWithTextReal", "optionWithTextRealPs",
            "optionWithTextPref", "optionWithRichText", "optionWithRichTextPs",
            "optionWithDynamicText", "optionWithImageAndText", "optionWithImageAndTextPopup",
            "optionWithStyledText", "optionWithStyledTextPs", "optionWithStyledTextReal",
            "optionWithStyledTextRealPs", "optionWithStyledSelectedText",
            "optionWithStyledTextPictureSize"])
        // State texts that start below a label when there is one.
        const topMarginTypes = set(["optionWithText", "optionWithTextReal",
            "optionWithRichSelectedText", "optionWithStyledTextReal",
            "optionWithStyledTextPictureSize", "optionWithStyledSelectedText"])
        let mainIcon = "none"
        if (type === "optionWithImage" || type === "optionWithImagePopup")
            mainIcon = "full"
        else if ((type.startsWith("action") && type !== "action_left" && type !== "action_noBold")
                 || type === "checkableWithImage" || type === "radioWithImage")
            mainIcon = "disabledOnly"
        else if (type === "optionWithImagetoText")
            mainIcon = "normal"
        return Object.assign({}, layout, {
            darkText: darkTextTypes[type] === true,
            topMargin: topMarginTypes[type] === true,
            checkable: type === "checkableWithText" || type === "checkableWithImageAndText"
                       || type === "checkableWithImageAndTextLv" || type === "checkableWithImage",
            checkOrRadio: type.startsWith("checkable") || type.startsWith("radio"),
            checkBar: type === "checkableWithText" || type === "radioWithText",
            checkIcon: type === "checkableWithImageAndText" || type === "checkableWithImageAndTextLv",
            mainIcon: mainIcon,
            stateIcon: type === "optionWithImageAndText" || type === "optionWithImageAndTextPopup",
            popupIcon: type === "optionWithImageAndTextPopup"
        })
    }
}
