import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/camerasettings"

Item {
    id: testRoot
    width: 640
    height: 480

    KTMainPhotoStylePopup {
        id: popup
    }

    TestCase {
        name: "PhotoStylePopup"
        when: windowShown

        readonly property var a: fakes.deviceAdapter
        // Every parameter the first sequence offers, the gain aside (the adapter never offers it).
        readonly property var allButGain: [KT.Utilities.PSC_Contrast, KT.Utilities.PSC_Sharpness,
            KT.Utilities.PSC_NR, KT.Utilities.PSC_Saturation, KT.Utilities.PSC_Filter,
            KT.Utilities.PSC_ChromaPhase, KT.Utilities.PSC_Grain, KT.Utilities.PSC_KneeMode,
            KT.Utilities.PSC_ColorTone, KT.Utilities.PSC_HighLight, KT.Utilities.PSC_Shadow,
            KT.Utilities.PSC_ISO, KT.Utilities.PSC_WB, KT.Utilities.PSC_ColorNoise]

        function rows() {
            return popup.objects.filter(function (o) { return o.objectName !== "blankComponent" })
        }
        function targets() {
            return rows().map(function (o) { return o.target })
        }
        function row(target) {
            const r = rows().filter(function (o) { return o.target === target })
            verify(r.length === 1, target)
            return r[0]
        }
        function show(style) {
            a.fromCamera("photoStyle", style)
            popup.present()
            waitForRendering(popup.contentItem)
        }

        function init() {
            a.recording = false
            a.comps = allButGain
            a.ranges = { pscContrast: [-5, 5, 1], pscSharpness: [-4, 4, 2], pscDensity: [0, 5, 1],
                         pscDensity2: [0, 5, 1] }
            a.lists = { photoStyle: [0, 3, 19, 49], pscFilter: [0, 1, 2, 3, 4] }
            a.values = {}
            a.lut2 = false
            a.density2 = false
            a.pscContrast = 0
            a.pscFilter = 0
            fakes.clearCalls()
        }
        function cleanup() {
            if (popup.visible)
                popup.forceClose()
            popup.currentSelectedPhotoStyle = -1
            popup.savedContentY = 0
        }

        function test_aStyleWithNothingOfferedShowsSixBlankRows() {
            a.comps = []
            show(0)
            compare(popup.objects.length, 6)
            compare(rows().length, 0)
            compare(popup.flickable.contentHeight, 0)
            verify(!findChild(popup.flickable, "scrollBar").visible)
            // A style without a list shows blank rows too.
            a.comps = allButGain
            show(31)
            compare(popup.target, "")
            compare(popup.objects.length, 6)
            compare(rows().length, 0)
        }

        function test_nineParametersGiveNineRowsInOrderAndAScrollBar() {
            a.comps = [KT.Utilities.PSC_Contrast, KT.Utilities.PSC_HighLight, KT.Utilities.PSC_Shadow,
                       KT.Utilities.PSC_Saturation, KT.Utilities.PSC_Filter, KT.Utilities.PSC_Sharpness,
                       KT.Utilities.PSC_NR, KT.Utilities.PSC_KneeMode, KT.Utilities.PSC_WB]
            show(0)
            compare(targets(), ["pscContrast", "pscHighLight", "pscShadow", "pscSaturation", "pscFilter",
                                "pscSharpness", "pscNoiseReduction", "pscKneeMode", "pscWB"])
            compare(popup.flickable.contentHeight, 9 * 78)
            verify(findChild(popup.flickable, "scrollBar").visible)
            compare(row("pscContrast").objectName, "sliderComponent")
            compare(row("pscFilter").objectName, "popupBtnComponent")
        }

        function test_theGainRowIsNeverShown() {
            show(0)
            compare(rows().length, 14)
            verify(targets().indexOf("pscGain") < 0)
            // The monochrome sequence of style 53: nine rows.
            show(53)
            compare(targets(), ["pscContrast", "pscHighLight", "pscShadow", "pscSaturation", "pscColorTone",
                                "pscChromaPhase", "pscSharpness", "pscNoiseReduction", "pscKneeMode"])
        }

        function test_theSecondLutRelabelsTheFirst_data() {
            return [{ tag: "style 19", style: 19, density: "PSC_Density1", lut: "PSC_LUT1" },
                    { tag: "style 49", style: 49, density: "PSC_Density", lut: "PSC_LUT" }]
        }
        function test_theSecondLutRelabelsTheFirst(data) {
            a.comps = [KT.Utilities.PSC_Density, KT.Utilities.PSC_LUT, KT.Utilities.PSC_Contrast]
            a.lut2 = true
            a.density2 = true
            show(data.style)
            compare(row("pscDensity").text, data.density)
            compare(row("pscLUT").text, data.lut)
            compare(row("pscDensity").objectName, "sliderComponentPositive")
            compare(row("pscContrast").lblTitle.text, qsTranslate("KTMainPSComponentsProvider", "PSC_Contrast"))
        }

        function test_theScrollIsKeptForTheSameStyleOnly() {
            show(0)
            popup.flickable.contentY = 200
            compare(popup.savedContentY, 200)
            popup.dismiss()
            show(0)
            compare(popup.flickable.contentY, 200)
            popup.dismiss()
            show(3)
            compare(popup.flickable.contentY, 0)
            compare(popup.savedContentY, 0)
        }

        // The camera's change of style, or of what a style offers, rebuilds the open window's rows.
        function test_theOpenWindowFollowsTheCamerasStyle_data() {
            return [
                { tag: "style changed", signal: "pscPhotoModeChanged", style: 3 },
                { tag: "styles offered changed", signal: "photoStyleCapabilityChanged", style: 3 },
                { tag: "parameters offered changed", signal: "photoStyleCompFlgNumChanged", style: 0 }
            ]
        }
        function test_theOpenWindowFollowsTheCamerasStyle(data) {
            show(0)
            verify(targets().indexOf("pscSharpness") >= 0)
            a.comps = [KT.Utilities.PSC_Contrast]
            a.fromCamera("photoStyle", data.style)
            if (data.signal === "pscPhotoModeChanged")
                a[data.signal](data.style)
            else
                a[data.signal]()
            compare(popup.value, data.style)
            compare(targets(), ["pscContrast"])
        }

        function test_theBackupFollowsTheWayTheWindowCloses_data() {
            const b = "adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req"
            const r = "adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req"
            const d = "adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req"
            return [{ tag: "cancel", close: "cancelButton", calls: [b, r, d] },
                    { tag: "ok", close: "okButton", calls: [b, d] },
                    { tag: "forceClose", close: "forceClose", calls: [b, d] },
                    { tag: "dismiss", close: "dismiss", calls: [b] }]
        }
        function test_theBackupFollowsTheWayTheWindowCloses(data) {
            show(0)
            a.recording = true
            row("pscContrast").slider.send(8)
            compare(a.pscContrast, 3)
            a.recording = false
            if (data.close === "forceClose" || data.close === "dismiss")
                popup[data.close]()
            else
                mouseClick(findChild(popup.contentItem, data.close))
            verify(!popup.visible)
            compare(fakes.names().filter(function (n) { return n.indexOf("set ") !== 0 }), data.calls)
            compare(fakes.names().indexOf("set pscContrast") > 0, true)
            compare(popup.objects.length, 0)
        }

        function test_aPickInAnOptionButtonWritesItsProperty() {
            a.comps = [KT.Utilities.PSC_Contrast, KT.Utilities.PSC_Filter]
            show(0)
            const button = row("pscFilter").button
            compare(button.optionText, qsTranslate("KTMainPSComponentsProvider", "PF_Off"))
            verify(button.enabled)
            mouseClick(button)
            tryVerify(function () { return popup.optionPopup.visible && !popup.optionPopup.growing })
            verify(!popup.flickable.interactive)
            compare(popup.optionPopup.objects.length, 5)
            fakes.clearCalls()
            a.recording = true
            mouseClick(popup.optionPopup.objects[3])
            compare(a.pscFilter, KT.Utilities.PF_Red)
            compare(fakes.names(), ["set pscFilter"])
            verify(!popup.optionPopup.visible)
            // Every parameter button opens its popup at the height kept for the last one.
            compare(button.popupY + row("pscFilter").y, popup.provider.savePopupY - popup.provider.updatePopup)
        }

        // The user's pick of a style: the adapter confirms it with pscPhotoModeChanged, and the
        // rows become the new style's.
        function test_aPickedStyleBringsItsRows() {
            a.comps = [KT.Utilities.PSC_Density, KT.Utilities.PSC_LUT, KT.Utilities.PSC_Contrast]
            show(0)
            compare(targets(), ["pscContrast"])
            mouseClick(findChild(popup.contentItem, "styleButton"))
            tryVerify(function () { return popup.optionPopup.visible && !popup.optionPopup.growing })
            const choice = popup.optionPopup.objects.filter(function (o) { return o.value === 49 })
            compare(choice.length, 1)
            fakes.clearCalls()
            a.recording = true
            mouseClick(choice[0])
            compare(fakes.names(), ["set photoStyle"])
            compare(popup.value, 49)
            compare(targets(), ["pscLUT", "pscDensity", "pscContrast"])
        }

        function test_aCameraChangeMovesTheSlider() {
            show(0)
            const slider = row("pscContrast").slider
            compare(slider.curIndex, 5)
            a.pscContrast = -2
            compare(slider.curIndex, 3)
        }

        function test_noSliderConnectionIsLeftAfterClose() {
            a.comps = [KT.Utilities.PSC_Density, KT.Utilities.PSC_Contrast]
            show(19)
            popup.forceClose()
            // The closed rows are deleted with the event loop (deferred deletion); a connection
            // left to one would then reach a deleted row.
            wait(0)
            failOnWarning(/.+/)
            a.pscDensity = 4
            a.pscContrast = 2
        }

        function test_theListsAndTheirIcons() {
            const p = popup.provider
            const options = ["photoStyle", "pscBasePhotoStyle", "pscBasePhotoStyle2", "pscFilter", "pscGrain",
                             "pscKneeMode", "pscWB", "pscDualISO", "pscColorNoise", "pscLUT", "pscLUT2"]
            const looks = []
            for (let style = 0; style <= 53; ++style) {
                if (popup.targetForValue(style) !== "")
                    looks.push(popup.targetForValue(style))
            }
            compare(looks.length, 43)
            let optionRows = 0
            let lookRows = 0
            for (const n of options)
                optionRows += p[n].length
            for (const n of looks)
                lookRows += p[n].length
            compare(optionRows, 146)
            compare(lookRows, 702)
            compare([p.photoStyle.length, p.pscBasePhotoStyle.length, p.pscWB.length], [43, 33, 16])
            compare([p.psLook00.length, p.psLook19.length, p.psLook53.length, p.psLook49.length], [15, 21, 9, 18])
            compare(p.pscBasePhotoStyle2[p.pscBasePhotoStyle2.length - 1].properties.value, 51)
            compare(p.photoStyle[0].properties.value, 53)
            // Every icon the rows name is in the resources.
            const sources = { "qrc:/images/ps_lut1.svg": true, "qrc:/images/ps_lut1_concentration.svg": true }
            for (const n of options.concat(looks)) {
                for (const r of p[n]) {
                    if (r.properties.source !== undefined)
                        sources[r.properties.source] = true
                }
            }
            for (const source in sources) {
                const image = Qt.createQmlObject("import QtQuick; Image {}", testRoot)
                image.source = source
                tryCompare(image, "status", Image.Ready, 2000, source)
                image.destroy()
            }
        }
    }
}
