import QtQuick
import KT 1.0 as KT
import "../common"
import "../capture"

// The catalogue of the photo-style window: the option lists of its buttons (found by the
// property they edit, as KTOptionComponentsProvider's are) and, per style that has parameters,
// the list of its parameter rows (psLookNN, NN the style's value in two digits). A parameter row
// names its row component and {target, value (its PhotoStyleComp), text (title key), source}.
// The lists are built from the small tables below.
QtObject {
    id: root

    // Object names of the rows and their parts.
    readonly property string sliderComponentName: "sliderComponent"
    readonly property string sliderComponentPositiveName: "sliderComponentPositive"
    readonly property string popupBtnComponentName: "popupBtnComponent"
    readonly property string blankComponentName: "blankComponent"
    readonly property string lblImgName: "lblImg"
    readonly property string lblTitleName: "lblTitle"
    readonly property string btnOptionName: "btnOption"
    readonly property string sliderName: "slider"

    // The adapter property each parameter row drives.
    readonly property string basePhotoStyleTargetName: "pscBasePhotoStyle"
    readonly property string basePhotoStyle2TargetName: "pscBasePhotoStyle2"
    readonly property string contrastTargetName: "pscContrast"
    readonly property string sharpnessTargetName: "pscSharpness"
    readonly property string noiseRedTargetName: "pscNoiseReduction"
    readonly property string saturationTargetName: "pscSaturation"
    readonly property string chrPhaseTargetName: "pscChromaPhase"
    readonly property string filterTargetName: "pscFilter"
    readonly property string grainTargetName: "pscGrain"
    readonly property string kneeModeTargetName: "pscKneeMode"
    readonly property string colorToneTargetName: "pscColorTone"
    readonly property string highLightTargetName: "pscHighLight"
    readonly property string shadowTargetName: "pscShadow"
    readonly property string isoTargetName: "pscISO"
    readonly property string wbTargetName: "pscWB"
    readonly property string gainTargetName: "pscGain"
    readonly property string densityTargetName: "pscDensity"
    readonly property string density2TargetName: "pscDensity2"
    readonly property string dualISOTargetName: "pscDualISO"
    readonly property string colorNoiseTargetName: "pscColorNoise"
    readonly property string lutTargetName: "pscLUT"
    readonly property string lut2TargetName: "pscLUT2"

    // Written by the window: the content's scroll offset, and the option-popup y of the last
    // option button it created.
    property real updatePopup: 0
    property real savePopupY: 0

    // ---- the choice buttons of the option lists ------------------------------------------------
    property Component styleButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 360; height: 36; type: "optionWithImageAndTextPopup" }
    }
    property Component styledTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 36; type: "optionWithStyledTextPs" }
    }
    property Component imageButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 77; type: "optionWithImage" }
    }

    // ---- the parameter rows ------------------------------------------------------------------------
    // A row: the title and icon at the left, under them the slider or option button.
    component RowFrame: Rectangle {
        id: frame
        property string target: ""
        property int value: -1
        property string text: ""
        property string source: ""
        readonly property alias lblTitle: title
        readonly property alias lblImg: icon
        implicitWidth: 400
        implicitHeight: 77
        color: "#07090d"
        Text {
            id: title
            objectName: "lblTitle"
            x: 12
            y: 0
            height: 30
            width: frame.width - 24
            text: qsTranslate("KTMainPSComponentsProvider", frame.text)
            color: "#808080"
            verticalAlignment: Text.AlignVCenter
            font.family: utilities.getFontFamily()
            font.pixelSize: 13
        }
        Image {
            id: icon
            objectName: "lblImg"
            x: 12
            y: 36
            width: 35
            height: 35
            sourceSize.width: 35
            sourceSize.height: 35
            fillMode: Image.PreserveAspectFit
            source: frame.source !== "" ? frame.source : "qrc:/images/button_placeholder.svg"
        }
    }
    component SliderRow: RowFrame {
        id: sliderRow
        property bool positive: false
        // The change signal's handler, kept to be disconnected before the row goes.
        property var follow: null
        readonly property alias slider: slider
        KTFlashSlider {
            id: slider
            objectName: "slider"
            x: sliderRow.lblImg.width + 24
            y: 0
            width: sliderRow.width - x
            height: sliderRow.height
            type: slider.slider_type_free
            texttype: sliderRow.positive ? slider.slider_texttype_positive : slider.slider_texttype_decimals
            windowType: slider.slider_window_photoStyle
            txtSliderValTopMargin: 10
        }
    }
    property Component sliderComponent: Component { SliderRow { objectName: "sliderComponent" } }
    property Component sliderComponentPositive: Component {
        SliderRow { objectName: "sliderComponentPositive"; positive: true }
    }
    property Component popupBtnComponent: Component {
        RowFrame {
            id: buttonRow
            objectName: "popupBtnComponent"
            property var provider: null
            property var follow: null
            readonly property bool baseTarget: target === "pscBasePhotoStyle" || target === "pscBasePhotoStyle2"
            readonly property alias button: button
            // Every parameter button opens its popup at the y kept for the last one, less the
            // scroll offset (in the window; the button adds its row's y to popupY).
            function placePopup() {
                if (provider === null)
                    return
                const y = provider.savePopupY - provider.updatePopup
                if (baseTarget) {
                    button.popupX = button.x + (button.width - 340) / 2
                    button.popupY = y
                } else {
                    button.popupY = y - buttonRow.y
                }
            }
            KTOptionButton {
                id: button
                objectName: "btnOption"
                x: buttonRow.baseTarget ? 0 : buttonRow.lblImg.width + 24
                y: 30
                width: buttonRow.width - x
                height: 47
                type: buttonRow.target === "pscISO" || buttonRow.target === "pscGain" ? "optionWithStyledTextRealPs"
                      : buttonRow.baseTarget ? "optionWithImageAndText" : "optionWithStyledTextPs"
                // The white balance's choices are icons: its styled-text button shows the chosen
                // one (placed by the option button), as a text type alone would show nothing.
                mainImg.source: buttonRow.target === "pscWB"
                                ? button.iconFor(button.source, "disabledOnly") : ""
                mainImg.visible: buttonRow.target === "pscWB"
                onReleased: buttonRow.placePopup()
            }
        }
    }

    // The styled-text rows show their key as it stands.
    function optionTextFormat(text) {
        return text
    }

    // The style rows take the title key and icon of the main window's photo-style row.
    function styleRows(order) {
        const rows = []
        for (let i = 0; i < order.length; ++i) {
            const nn = (order[i] < 10 ? "0" : "") + order[i]
            rows.push({ component: styleButtonComponent, properties: {
                type: "optionWithImageAndTextPopup", value: order[i],
                optionText: qsTranslate("KTOptionComponentsProvider", "PS_Style" + nn),
                source: "qrc:/images/ps_style_" + nn + ".svg",
                optionImage: "qrc:/images/ps_style_" + nn + ".svg" } })
        }
        return rows
    }
    // Styled-text rows [enumerator, key, context]; keys of another context are translated there.
    function textRows(table) {
        const rows = []
        for (let i = 0; i < table.length; ++i) {
            const t = table[i]
            const text = t.length > 2 ? qsTranslate(t[2], t[1]) : qsTr(t[1])
            rows.push({ component: styledTextButtonComponent, properties: {
                type: "optionWithStyledTextPs", value: KT.Utilities[t[0]],
                optionText: optionTextFormat(text) } })
        }
        return rows
    }
    function imageRows(table) {
        const rows = []
        for (let i = 0; i < table.length; ++i) {
            rows.push({ component: imageButtonComponent, properties: {
                type: "optionWithImage", value: KT.Utilities[table[i][0]],
                optionText: qsTranslate("KTOptionComponentsProvider", table[i][1]),
                source: "qrc:/images/" + table[i][2] } })
        }
        return rows
    }

    readonly property var photoStyleOrder: [53, 0, 1, 2, 44, 18, 4, 5, 3, 15, 17, 45, 50, 6, 11, 12, 13,
        7, 8, 52, 41, 42, 14, 10, 9, 40, 51, 49, 43, 16, 48, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
        29, 35]
    readonly property var baseOrder: photoStyleOrder.filter(function (v) { return v < 19 || v > 28 })
    readonly property var base2Order: join([baseOrder.filter(function (v) { return v !== 51 }), [51]])

    readonly property var photoStyle: styleRows(photoStyleOrder)
    readonly property var pscBasePhotoStyle: styleRows(baseOrder)
    readonly property var pscBasePhotoStyle2: styleRows(base2Order)
    readonly property var pscFilter: textRows([["PF_Off", QT_TR_NOOP("PF_Off")],
        ["PF_Yellow", QT_TR_NOOP("PF_Yellow")], ["PF_Orange", QT_TR_NOOP("PF_Orange")],
        ["PF_Red", QT_TR_NOOP("PF_Red")], ["PF_Green", QT_TR_NOOP("PF_Green")]])
    readonly property var pscGrain: textRows([["PG_Off", QT_TR_NOOP("PG_Off")],
        ["PG_Low", QT_TR_NOOP("PG_Low")], ["PG_Standard", QT_TR_NOOP("PG_Standard")],
        ["PG_High", QT_TR_NOOP("PG_High")]])
    readonly property var pscKneeMode: textRows([["PKM_Off", QT_TR_NOOP("PKM_Off")],
        ["PKM_Auto", QT_TR_NOOP("PKM_Auto")], ["PKM_Manual", QT_TR_NOOP("PKM_Manual")]])
    readonly property var pscDualISO: textRows([["PD_Auto", QT_TR_NOOP("PD_Auto")],
        ["PD_Low", QT_TR_NOOP("PD_Low")], ["PD_High", QT_TR_NOOP("PD_High")]])
    readonly property var pscColorNoise: textRows([["PCN_OFF", "OFF", "KTOptionComponentsProvider"],
        ["PCN_ON", "ON", "KTOptionComponentsProvider"]])
    readonly property var pscLUT: textRows([["PLUT_OFF", "OFF", "KTOptionComponentsProvider"],
        ["PLUT_ON", "ON", "KTOptionComponentsProvider"]])
    readonly property var pscLUT2: textRows([["PLUT_OFF", "OFF", "KTOptionComponentsProvider"],
        ["PLUT_ON", "ON", "KTOptionComponentsProvider"]])
    // 16 of the 19 white balances: no white set, fluorescent or black and white.
    readonly property var pscWB: imageRows([["WB_Auto", "WB_Auto", "189_wb_awb.svg"],
        ["WB_Auto_Cool", "WB_Auto_Cool", "190_wb_awbc.svg"], ["WB_Auto_Warm", "WB_Auto_Warm", "awbw.svg"],
        ["WB_Daylight", "WB_Daylight", "191_wb_sunny.svg"], ["WB_Cloud", "WB_Cloud", "192_wb_cloudy.svg"],
        ["WB_Shade", "WB_Shade", "193_wb_shadow.svg"], ["WB_Tengsten", "WB_Tengsten", "194_wb_light.svg"],
        ["WB_Flash", "WB_Flash", "195_wb_flash.svg"], ["WB_Keep", "WB_Keep", "196_wb_wb1.svg"],
        ["WB_Keep2", "WB_Keep2", "197_wb_wb2.svg"], ["WB_Keep3", "WB_Keep3", "198_wb_wb3.svg"],
        ["WB_Keep4", "WB_Keep4", "199_wb_wb4.svg"], ["WB_K_Set", "WB_K_Set", "200_wb_k1.svg"],
        ["WB_K_Set2", "WB_K_Set2", "201_wb_k2.svg"], ["WB_K_Set3", "WB_K_Set3", "202_wb_k3.svg"],
        ["WB_K_Set4", "WB_K_Set4", "203_wb_k4.svg"]])

    // ---- the parameter lists ---------------------------------------------------------------------
    // [row kind, target, PhotoStyleComp, title key, icon]; kinds: s slider, p positive slider,
    // b option button.
    readonly property var seq1: [
        ["s", "pscContrast", "PSC_Contrast", QT_TR_NOOP("PSC_Contrast"), "ps_contrast.svg"],
        ["s", "pscHighLight", "PSC_HighLight", QT_TR_NOOP("PSC_HighLight"), "highlight.svg"],
        ["s", "pscShadow", "PSC_Shadow", QT_TR_NOOP("PSC_Shadow"), "shadow.svg"],
        ["s", "pscSaturation", "PSC_Saturation", QT_TR_NOOP("PSC_Saturation"), "ps_color2.svg"],
        ["s", "pscColorTone", "PSC_ColorTone", QT_TR_NOOP("PSC_ColorTone"), "ps_color2.svg"],
        ["s", "pscChromaPhase", "PSC_ChromaPhase", QT_TR_NOOP("PSC_ChromaPhase"), "ps_saturation2.svg"],
        ["b", "pscFilter", "PSC_Filter", QT_TR_NOOP("PSC_Filter"), "ps_filter.svg"],
        ["b", "pscGrain", "PSC_Grain", QT_TR_NOOP("PSC_Grain"), "ps_granular.svg"],
        ["b", "pscColorNoise", "PSC_ColorNoise", QT_TR_NOOP("PSC_Grain_Color"), "ps_granular_color.svg"],
        ["s", "pscSharpness", "PSC_Sharpness", QT_TR_NOOP("PSC_Sharpness"), "ps_sharpness.svg"],
        ["s", "pscNoiseReduction", "PSC_NR", QT_TR_NOOP("PSC_NoiseReduct"), "ps_noisereduction.svg"],
        ["b", "pscKneeMode", "PSC_KneeMode", QT_TR_NOOP("PSC_KneeMode"), "ps_knee.svg"],
        ["b", "pscISO", "PSC_ISO", QT_TR_NOOP("PSC_ISO"), "iso.svg"],
        ["b", "pscWB", "PSC_WB", QT_TR_NOOP("PSC_WB"), "wb.svg"],
        ["b", "pscGain", "PSC_Gain", QT_TR_NOOP("PSC_GainSetting"), "gain.svg"]
    ]
    readonly property var rowBase: ["b", "pscBasePhotoStyle", "PSC_BasePhotoStyle",
                                    QT_TR_NOOP("PSC_BasePhotoStyle"), "button_placeholder.svg"]
    readonly property var rowBase2: ["b", "pscBasePhotoStyle2", "PSC_BasePhotoStyle2",
                                     QT_TR_NOOP("PSC_LUTBasePhotoStyle"), "button_placeholder.svg"]
    readonly property var rowDualISO: ["b", "pscDualISO", "PSC_DualISO", QT_TR_NOOP("PSC_DualISO"), "ps_dual.svg"]
    readonly property var rowLUT: ["b", "pscLUT", "PSC_LUT", QT_TR_NOOP("PSC_LUT"), "ps_lut.svg"]
    readonly property var rowDensity: ["p", "pscDensity", "PSC_Density", QT_TR_NOOP("PSC_Density"),
                                       "ps_lut_concentration.svg"]
    readonly property var rowLUT2: ["b", "pscLUT2", "PSC_LUT2", QT_TR_NOOP("PSC_LUT2"), "ps_lut2.svg"]
    readonly property var rowDensity2: ["p", "pscDensity2", "PSC_Density2", QT_TR_NOOP("PSC_Density2"),
                                        "ps_lut2_concentration.svg"]
    // The relabelled rows of a style with a second LUT (not translated elsewhere).
    readonly property var relabelKeys: [QT_TR_NOOP("PSC_Density1"), QT_TR_NOOP("PSC_LUT1")]

    function join(parts) {
        const out = []
        for (let i = 0; i < parts.length; ++i) {
            for (let j = 0; j < parts[i].length; ++j)
                out.push(parts[i][j])
        }
        return out
    }
    readonly property var seq2: join([[rowBase], seq1.slice(0, 12), [rowDualISO], seq1.slice(12, 15),
                                      [rowLUT, rowDensity, rowLUT2, rowDensity2]])
    readonly property var seq3: join([seq1.slice(0, 6), [seq1[9], seq1[10], seq1[11]]])
    readonly property var seq4: join([[rowBase2, rowLUT, rowDensity], seq1])

    function parameterRows(table) {
        const rows = []
        for (let i = 0; i < table.length; ++i) {
            const t = table[i]
            const component = t[0] === "s" ? sliderComponent
                            : t[0] === "p" ? sliderComponentPositive : popupBtnComponent
            rows.push({ component: component, properties: {
                target: t[1], value: KT.Utilities[t[2]], text: t[3], source: "qrc:/images/" + t[4] } })
        }
        return rows
    }

    readonly property var psLook00: parameterRows(seq1)
    readonly property var psLook01: parameterRows(seq1)
    readonly property var psLook02: parameterRows(seq1)
    readonly property var psLook03: parameterRows(seq1)
    readonly property var psLook04: parameterRows(seq1)
    readonly property var psLook05: parameterRows(seq1)
    readonly property var psLook06: parameterRows(seq1)
    readonly property var psLook07: parameterRows(seq1)
    readonly property var psLook08: parameterRows(seq1)
    readonly property var psLook09: parameterRows(seq1)
    readonly property var psLook10: parameterRows(seq1)
    readonly property var psLook11: parameterRows(seq1)
    readonly property var psLook12: parameterRows(seq1)
    readonly property var psLook13: parameterRows(seq1)
    readonly property var psLook14: parameterRows(seq1)
    readonly property var psLook15: parameterRows(seq1)
    readonly property var psLook16: parameterRows(seq1)
    readonly property var psLook17: parameterRows(seq1)
    readonly property var psLook18: parameterRows(seq1)
    readonly property var psLook19: parameterRows(seq2)
    readonly property var psLook20: parameterRows(seq2)
    readonly property var psLook21: parameterRows(seq2)
    readonly property var psLook22: parameterRows(seq2)
    readonly property var psLook23: parameterRows(seq2)
    readonly property var psLook24: parameterRows(seq2)
    readonly property var psLook25: parameterRows(seq2)
    readonly property var psLook26: parameterRows(seq2)
    readonly property var psLook27: parameterRows(seq2)
    readonly property var psLook28: parameterRows(seq2)
    readonly property var psLook29: parameterRows(seq1)
    readonly property var psLook35: parameterRows(seq1)
    readonly property var psLook40: parameterRows(seq1)
    readonly property var psLook41: parameterRows(seq1)
    readonly property var psLook42: parameterRows(seq1)
    readonly property var psLook43: parameterRows(seq1)
    readonly property var psLook44: parameterRows(seq1)
    readonly property var psLook45: parameterRows(seq1)
    readonly property var psLook48: parameterRows(seq1)
    readonly property var psLook49: parameterRows(seq4)
    readonly property var psLook50: parameterRows(seq1)
    readonly property var psLook51: parameterRows(seq1)
    readonly property var psLook52: parameterRows(seq1)
    readonly property var psLook53: parameterRows(seq3)
}
