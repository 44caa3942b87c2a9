import QtQuick
import KT 1.0 as KT

// The camera side of the movie-quality windows' tests: the adapter's movie members over plain
// data (`display` support and its seven flags, the camera's `list` or the `builtIn` one, the
// filter lists in `filters`), recording every call in `calls` ("name(args)"). Ctrl_End answers
// `endResult`. The file reception and the flash adapter are not used here.
//
// A window's write of a filter item behaves as the adapter's accepted write: stored, then its
// change signal and its inner signal, once each, before the write returns; a write of the value
// held signals nothing. A test plays the camera's own value with fromCamera(name, value), which
// the adapter signals with the change signal alone.
QtObject {
    id: fakes

    property QtObject deviceAdapter: QtObject {
        id: adapter

        property var calls: []
        property bool display: true
        property var displayFlags: [true, true, true, true, true, true, true]
        // Entries {id, fps, pixel, comp, bitrate, vfr, hlg, sq, sd, cf}.
        property var list: []
        property var builtIn: []
        property var current: []
        property var filters: ({ movieFrameRate: [], moviePixel: [], movieCompressMethod: [],
                                 movieVFR: [], movieHLG: [] })
        property int endResult: KT.DeviceAdapter.Ternary_True

        property int recMovie: 0
        property int motionPictureFormat: KT.Utilities.MPF_MP4
        property int recordingMode: KT.Utilities.RM_ProgramAE
        property int shotModeStatus: KT.Utilities.Shot_Mode_Status_Movie
        property int cameraStatus: 0
        property var movieFrameRate: 0xFFFFFFFF
        property int moviePixel: 65535
        property int movieCompressMethod: 65535
        property int movieVFR: 65535
        property int movieHLG: 65535

        signal recMovieFlgNumChanged()
        signal movieFrameRateInnerChanged(var value)
        signal moviePixelInnerChanged(var value)
        signal movieCompressMethodInnerChanged(var value)
        signal movieVFRInnerChanged(var value)
        signal movieHLGInnerChanged(var value)

        function note(text) {
            calls = calls.concat([text])
        }
        function count(prefix) {
            return calls.filter(function (c) { return c.indexOf(prefix) === 0 }).length
        }
        readonly property int ok: KT.DeviceAdapter.Ternary_True
        readonly property int no: KT.DeviceAdapter.Ternary_False

        property bool reporting: false
        function fromCamera(name, value) {
            reporting = true
            adapter[name] = value
            reporting = false
        }
        function confirmWrite(name, value, inner) {
            if (reporting)
                return
            note("set " + name + "(" + value + ")")
            inner(value)
        }

        onRecMovieChanged: note("set recMovie(" + recMovie + ")")
        onMovieFrameRateChanged: confirmWrite("movieFrameRate", movieFrameRate, movieFrameRateInnerChanged)
        onMoviePixelChanged: confirmWrite("moviePixel", moviePixel, moviePixelInnerChanged)
        onMovieCompressMethodChanged: confirmWrite("movieCompressMethod", movieCompressMethod, movieCompressMethodInnerChanged)
        onMovieVFRChanged: confirmWrite("movieVFR", movieVFR, movieVFRInnerChanged)
        onMovieHLGChanged: confirmWrite("movieHLG", movieHLG, movieHLGInnerChanged)

        // What the shared functions read.
        property bool isMultiviewMode: false
        property int afFrameColor: 0
        function set_file_target_for_camera_list() {}

        function adp_KRV_func_api_Mov_Config_GetCapability() { note("Mov_Config_GetCapability"); return ok }
        function adp_KRV_func_api_Mov_Filter_GetCapability() { note("Mov_Filter_GetCapability"); return ok }
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display() { return display ? ok : no }
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List() {
            note("Get_Quality_Detail_List")
            current = list
            return ok
        }
        function adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data() {
            note("Built_In_Data")
            current = builtIn
            return ok
        }
        function adp_KRV_func_api_MovieFilter_Ctrl_Start() { note("Ctrl_Start"); return ok }
        function adp_KRV_func_api_MovieFilter_Ctrl_End(how) { note("Ctrl_End(" + how + ")"); return endResult }
        function movieDetailDisplay(i) { return displayFlags[i] ? ok : no }
        function recMovieCapability(id) {
            return current.some(function (e) { return e.id === id }) ? ok : no
        }
        function recMovieCapabilityNum() { return current.length }
        function movieFrameRateCapabilityNum() { return filters.movieFrameRate.length }
        function moviePixelCapabilityNum() { return filters.moviePixel.length }
        function movieCompressMethodCapabilityNum() { return filters.movieCompressMethod.length }
        function movieVFRCapabilityNum() { return filters.movieVFR.length }
        function movieHLGCapabilityNum() { return filters.movieHLG.length }

        function entry(i) { return i < current.length ? current[i] : null }
        function field(i, name) { const e = entry(i); return e === null ? 0xFFFFFFFF : e[name] }
        function mov_quality_list_number_of_quality() { return current.length }
        function mov_quality_list_data_video_quality(i) { return field(i, "id") }
        function mov_quality_list_data_pixels(i) { return field(i, "pixel") }
        function mov_quality_list_data_vfr(i) { return field(i, "vfr") }
        function mov_quality_list_data_hlg(i) { return field(i, "hlg") }
        function mov_quality_list_data_sq(i) { return field(i, "sq") }
        function mov_quality_list_data_ssd(i) { return 0 }
        function mov_quality_list_data_sd(i) { return field(i, "sd") }
        function mov_quality_list_data_cfexpress(i) { return field(i, "cf") }
        function mov_quality_list_data_frame_rate(i) { const e = entry(i); return e === null ? "" : e.fps }
        function mov_quality_list_data_compression_method(i) { const e = entry(i); return e === null ? "" : e.comp }
        function mov_quality_list_data_bit_rate(i) { const e = entry(i); return e === null ? "" : e.bitrate }

        function filterAt(name, i) {
            const l = filters[name]
            return i >= 0 && i < l.length ? l[i] : 0xFFFFFFFF
        }
        function mov_quality_filter_frame_rate_value(i) { return filterAt("movieFrameRate", i) }
        function mov_quality_filter_frame_rate_string(i) {
            const v = filterAt("movieFrameRate", i)
            return v === 0xFFFFFFFF ? "" : ((v & 0x0FFFFFFF) / 100) + ((v & 0x80000000) ? "p" : "i")
        }
        function mov_quality_filter_compression_method_value(i) { return filterAt("movieCompressMethod", i) }
        function mov_quality_filter_compression_method_string(i) {
            const v = filterAt("movieCompressMethod", i)
            return v === 0xFFFFFFFF ? "" : utilities.movieCompressionMethodToStr(v)
        }
        function mov_quality_filter_pixel_value(i) { return filterAt("moviePixel", i) }
        function mov_quality_filter_vfr_value(i) { return filterAt("movieVFR", i) }
        function mov_quality_filter_hlg_value(i) { return filterAt("movieHLG", i) }
    }

    property QtObject flashAdapter: QtObject {}
    property QtObject objectcopy: QtObject {}
}
