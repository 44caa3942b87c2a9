import QtQuick
import KT 1.0 as KT
import "qrc:/qml/camerasettings"

// The scenes of photostyle_screens: the fake adapter set up as a camera with the photo-style
// parameters of both capabilities, then the window shown.
Item {
    readonly property var a: fakes.deviceAdapter

    KTMainPhotoStylePopup {
        id: popup
    }

    function setUp(style) {
        const U = KT.Utilities
        a.comps = [U.PSC_BasePhotoStyle, U.PSC_Contrast, U.PSC_Sharpness, U.PSC_NR, U.PSC_Saturation,
                   U.PSC_Filter, U.PSC_ChromaPhase, U.PSC_Grain, U.PSC_KneeMode, U.PSC_ColorTone,
                   U.PSC_HighLight, U.PSC_Shadow, U.PSC_ISO, U.PSC_WB, U.PSC_DualISO, U.PSC_ColorNoise,
                   U.PSC_LUT, U.PSC_LUT2, U.PSC_Density, U.PSC_Density2]
        a.ranges = { pscContrast: [-5, 5, 1], pscHighLight: [-5, 5, 1], pscShadow: [-5, 5, 1],
                     pscSaturation: [-5, 5, 1], pscColorTone: [-5, 5, 1], pscChromaPhase: [-5, 5, 1],
                     pscSharpness: [-5, 5, 1], pscNoiseReduction: [-5, 5, 1], pscDensity: [0, 10, 1],
                     pscDensity2: [0, 10, 1] }
        a.lists = { photoStyle: [0, 1, 2, 3, 4, 5, 19, 20, 49], pscBasePhotoStyle: [0, 1, 2, 3],
                    pscFilter: [0, 1, 2, 3, 4], pscGrain: [0, 1, 2, 3], pscKneeMode: [0, 1, 2],
                    pscWB: [U.WB_Auto, U.WB_Auto_Cool, U.WB_Auto_Warm, U.WB_Daylight, U.WB_Cloud,
                            U.WB_Shade, U.WB_Tengsten, U.WB_Flash, U.WB_Keep, U.WB_K_Set],
                    pscDualISO: [0, 1, 2], pscColorNoise: [0, 1], pscLUT: [0, 1], pscLUT2: [0, 1] }
        a.values = { pscISO: [100, 200, 400, 800, 1600] }
        a.lut2 = true
        a.density2 = true
        a.pscContrast = 2
        a.pscHighLight = -1
        a.pscShadow = 1
        a.pscSaturation = -3
        a.pscColorTone = 0
        a.pscChromaPhase = 4
        a.pscSharpness = 1
        a.pscNoiseReduction = -2
        a.pscFilter = U.PF_Off
        a.pscGrain = U.PG_Low
        a.pscKneeMode = U.PKM_Auto
        a.pscColorNoise = U.PCN_OFF
        a.pscISO = 200
        a.pscWB = U.WB_Daylight
        a.pscBasePhotoStyle = 0
        a.pscDualISO = U.PD_Auto
        a.pscLUT = U.PLUT_ON
        a.pscLUT2 = U.PLUT_ON
        a.pscDensity = 7
        a.pscDensity2 = 4
        a.photoStyle = style
    }

    function rowOf(target) {
        for (let i = 0; i < popup.objects.length; ++i) {
            if (popup.objects[i].target === target)
                return popup.objects[i]
        }
        return null
    }

    Timer {
        id: later
        interval: 400
        onTriggered: {
            if (scene === "photostyle_lut")
                popup.flickable.contentY = popup.flickable.contentHeight - popup.areaHeight
            else if (scene === "photostyle_wb_popup")
                rowOf("pscWB").button.clickSub()
        }
    }

    Component.onCompleted: {
        setUp(scene === "photostyle_lut" ? 19 : 0)
        popup.present()
        if (scene === "photostyle_wb_popup")
            popup.flickable.contentY = 600
        later.start()
    }
}
