import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/camerasettings"
import "qrc:/qml/camerasettings/KTMovieQualityLogic.js" as Logic

// The movie-quality windows against the fake adapter: which qualities are listed and how the
// window is sized, the columns of a camera without display support, the compression texts, the
// filter window's OK and its refusal, and the filter mode ended when the window is dismissed.
TestCase {
    id: test
    name: "MovieQuality"
    when: windowShown

    readonly property var a: fakes.deviceAdapter
    readonly property int possible: 1
    readonly property int impossible: 0

    KTMainMQComponentsProvider { id: provider }
    KTMainMovieQualityPopup { id: popup; componentsProvider: provider }
    KTOptionMovieQualityButton {
        id: button
        width: 107; height: 77
        type: "optionDetailWithImagePopup"
        target: "recMovie"
        popupTitle: "Motion Picture Quality"
        popup: popup
        keepPopupOpen: true
        isDetail: true
        componentsProvider: provider
    }

    function quality(id, extra) {
        const e = { id: id, fps: "59.94p", pixel: KT.Utilities.MP_4K_16_9_3840_2160, comp: "1,3,4",
                    bitrate: "150M", vfr: possible, hlg: impossible, sq: possible, sd: possible, cf: possible }
        for (const k in extra)
            e[k] = extra[k]
        return e
    }

    function init() {
        a.calls = []
        a.display = true
        a.displayFlags = [true, true, true, true, true, true, true]
        a.list = [quality(1), quality(2), quality(3)]
        a.builtIn = []
        a.current = []
        a.filters = { movieFrameRate: [0xFFFFFFFF, 0x8000176A], moviePixel: [65535, 4, 8],
                      movieCompressMethod: [65535, 0x1100], movieVFR: [65535, 0, 1], movieHLG: [65535, 0, 1] }
        a.endResult = KT.DeviceAdapter.Ternary_True
        a.recMovie = 1
        a.motionPictureFormat = KT.Utilities.MPF_MP4
        a.recordingMode = KT.Utilities.RM_ProgramAE
        a.shotModeStatus = KT.Utilities.Shot_Mode_Status_Movie
        a.fromCamera("moviePixel", 65535)
        a.fromCamera("movieCompressMethod", 65535)
        a.calls = []
    }
    function cleanup() {
        popup.dismiss()
    }

    function rows() {
        return popup.objects
    }
    function open() {
        button.optionSelect(a.recMovie)
        button.clickCustomSub()
        verify(popup.visible)
        tryCompare(popup, "growing", false)
    }
    function findIn(root, name) {
        for (let i = 0; i < root.children.length; ++i) {
            const c = root.children[i]
            if (c.objectName === name)
                return c
            const deeper = findIn(c, name)
            if (deeper !== null)
                return deeper
        }
        return null
    }
    function filterChild(name) {
        return findIn(popup.filterPopup.contentItem, name)
    }

    function test_sqMotionListsOnlyTheSqQualitiesAndSizesTheWindowByThem() {
        a.list = [quality(1, { sq: impossible }), quality(2), quality(3, { sq: impossible }), quality(4)]
        a.recordingMode = KT.Utilities.RM_SQMotion
        open()
        compare(rows().length, 2)
        compare(rows()[0].value, 2)
        compare(rows()[1].value, 4)
        compare(popup.height, Logic.windowHeight(2, popup.borderWidth))
        popup.dismiss()
        // Recording other movies, every row is there; more than eight rows scroll.
        a.recordingMode = KT.Utilities.RM_ProgramAE
        a.list = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(function (id) { return quality(id, { sq: impossible }) })
        open()
        compare(rows().length, 10)
        compare(popup.height, 50 + 50 + 8 * 65 + 2 * popup.borderWidth)
    }

    function test_aQualityNoCardCanRecordIsNeverListed() {
        a.list = [quality(1, { sd: impossible, cf: impossible }), quality(2, { sd: impossible }),
                  quality(3, { cf: 2 }), quality(4, { sd: 2, cf: 2 })]
        open()
        compare(rows().map(function (r) { return r.value }), [2, 3])
    }

    function test_withoutDisplaySupportTheBuiltInListHasNoFilterAndNoFlagColumns() {
        a.display = false
        a.builtIn = [quality(187, { fps: "60p", comp: "1,3,4", bitrate: "150M" })]
        a.recMovie = 187
        open()
        verify(a.calls.indexOf("Built_In_Data") >= 0)
        compare(a.count("Mov_Filter_GetCapability"), 0)
        verify(!popup.filterButton.visible)
        compare(popup.width, 603 - 50 - 65 - 65)
        const r = rows()[0]
        verify(r.checked)
        verify(!r.shownColumns.vfr && !r.shownColumns.hlg && !r.shownColumns.sq)
        compare(r.width, 75 + 13 + 75 + 65 + 120 + 60)
        compare(r.fpsText, "60p")
        compare(r.compressMethodText, "420/8bit/LongGOP")
    }

    function test_theCameraHidesTheColumnsItDoesNotShow() {
        a.displayFlags = [true, true, false, true, false, false, true]
        open()
        verify(popup.filterButton.visible)
        compare(popup.width, 603 - 120 - 50 - 65)
        compare(rows()[0].optionText.split(",").length, 4)
    }

    function test_proResShowsOnlyTheCompressionMethod() {
        a.list = [quality(1, { comp: "0,2,5" })]
        a.motionPictureFormat = KT.Utilities.MPF_ProRes
        open()
        compare(rows()[0].compressMethodText, "ALL-I")
        popup.dismiss()
        a.motionPictureFormat = KT.Utilities.MPF_MOV
        open()
        compare(rows()[0].compressMethodText, "422/10bit/ALL-I")
    }

    function test_aChosenRowIsWrittenAndTheWindowCloses() {
        open()
        a.calls = []
        rows()[2].clicked(null, rows()[2])
        compare(a.recMovie, 3)
        verify(a.calls.indexOf("set recMovie(3)") >= 0)
        verify(!popup.visible)
        compare(button.value, 3)
        // A refresh shows the value without writing it.
        a.calls = []
        button.optionSelect(2)
        compare(a.calls.length, 0)
        verify(button.enabled)
        // A quality that is not listed leaves the button disabled with "-".
        button.optionSelect(99)
        verify(!button.enabled)
        compare(button.optionText, "-")
    }

    function test_aQualityWithoutAnIconOfOursShowsItsText() {
        const text = findIn(button, "optionTextItem")
        const icon = findIn(button, "popupIcon")
        a.current = a.list
        button.optionSelect(1)
        tryCompare(icon, "status", Image.Ready)
        verify(button.hasIcon)
        // No icon is drawn for this size at this frame rate: the pixel text stands instead.
        a.list = [quality(1), quality(2, { pixel: KT.Utilities.MP_QVGA_4_3_320_240, fps: "7.5p" })]
        a.current = a.list
        button.optionSelect(2)
        verify(String(button.source) !== "")
        tryCompare(icon, "status", Image.Error)
        verify(!button.hasIcon)
        compare(text.text, button.optionText)
        verify(button.optionText !== "" && button.optionText !== "-")
    }

    function test_okIsDisabledWithoutResultsAndTheCountFollowsTheList() {
        open()
        popup.openFilter()
        verify(popup.filterPopup.visible)
        compare(a.count("Ctrl_Start"), 1)
        compare(popup.filterPopup.numberText, qsTranslate("KTMainMovieQualityFilterPopup", "Items").replace("**", "3"))
        verify(filterChild("filterOk").enabled)
        // The user narrows the list to nothing: the camera's list is read again after the
        // adapter confirms the choice.
        a.list = []
        filterChild("filterPixel").clicked(null, filterChild("filterPixel"))
        const detail = filterChild("filterDetailPopup")
        verify(detail.visible)
        detail.objects[2].clicked(null, detail.objects[2])
        compare(a.moviePixel, 8)
        verify(!filterChild("filterOk").enabled)
        compare(popup.filterPopup.numberText, qsTranslate("KTMainMovieQualityFilterPopup", "Items").replace("**", "0"))
        popup.filterPopup.cancel()
        compare(a.count("Ctrl_End(" + KT.Utilities.MFC_CANCEL + ")"), 1)
        verify(!popup.filterPopup.visible)
    }

    function test_aRefusedSubmitKeepsTheFilterWindow() {
        open()
        popup.openFilter()
        const submits = submitSpy.count
        a.endResult = KT.DeviceAdapter.Ternary_False
        popup.filterPopup.ok()
        verify(popup.filterPopup.visible)
        compare(submitSpy.count, submits)
        a.endResult = KT.DeviceAdapter.Ternary_True
        a.list = [quality(1)]
        popup.filterPopup.ok()
        verify(!popup.filterPopup.visible)
        compare(submitSpy.count, submits + 1)
        compare(a.count("Ctrl_End(" + KT.Utilities.MFC_SUBMIT + ")"), 2)
        // The quality window is built again from the narrowed list.
        verify(popup.visible)
        compare(rows().length, 1)
    }

    function test_dismissingTheQualityWindowEndsTheFilterMode() {
        open()
        popup.openFilter()
        a.calls = []
        popup.dismiss()
        verify(!popup.filterPopup.visible)
        compare(a.calls, ["Ctrl_End(" + KT.Utilities.MFC_CANCEL + ")"])
        // Once ended, nothing more is sent.
        popup.cancel()
        compare(a.count("Ctrl_End"), 1)
    }

    function test_theFilterItemsShowTheCurrentValues() {
        a.fromCamera("moviePixel", 4)
        a.fromCamera("movieCompressMethod", 0x1100)
        open()
        popup.openFilter()
        compare(filterChild("filterPixel").optionText, provider.pixelText(KT.Utilities.MP_4K_16_9_3840_2160))
        compare(filterChild("filterCompression").optionText, "422/10bit/ALL-I")
        compare(filterChild("filterFrameRate").optionText, provider.movieFrameRate[0].properties.optionText)
        // The value list of an item holds the camera's filter entries.
        filterChild("filterPixel").clicked(null, filterChild("filterPixel"))
        const detail = filterChild("filterDetailPopup")
        verify(detail.visible)
        compare(detail.objects.length, 3)
        verify(detail.objects[1].checked)
        detail.objects[2].clicked(null, detail.objects[2])
        compare(a.moviePixel, 8)
        verify(!detail.visible)
        popup.filterPopup.cancel()
    }

    function test_theLogic() {
        compare(Logic.countText("Results: **", 12), "Results: 12")
        compare(Logic.compressionText("0,2,5", provider.movieCompressMethod, false), "422/10bit/ALL-I")
        compare(Logic.compressionText(",3,5", provider.movieCompressMethod, false), "8bit/ALL-I")
        compare(Logic.compressionText("1,3,", provider.movieCompressMethod, true), "")
        compare(Logic.flagText(65535, provider.movieVFRFixed), "-")
        const area = { x: 100, y: 50, width: 800, height: 600 }
        compare(Logic.place(120, 60, 200, 100, area), { x: 100, y: 50 })
        compare(Logic.place(500, 400, 200, 100, area), { x: 400, y: 350 })
        compare(Logic.place(undefined, undefined, 200, 100, area), { x: 400, y: 300 })
        compare(Logic.scrollFor(-1, 20, 520), 0)
        compare(Logic.scrollFor(19, 20, 520), 20 * 65 - 520)
        compare(provider.moviePixel.length, 52)
        let rowsInAll = 0
        for (const name of ["recMovie", "recMovieBuiltIn", "movieFrameRate", "moviePixel", "movieCompressMethod",
                            "movieVFRFixed", "movieVFR", "movieHLGFixed", "movieHLG", "movieSQ"])
            rowsInAll += provider[name].length
        compare(rowsInAll, 82)
    }

    SignalSpy {
        id: submitSpy
        target: popup.filterPopup
        signalName: "submit"
    }
}
