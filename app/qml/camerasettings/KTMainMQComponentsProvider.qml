import QtQuick
import KT 1.0 as KT
import "../common"
import "KTMovieQualityLogic.js" as Logic

// The catalogue of the movie-quality windows: the row component of the main window's quality
// button, the quality rows of the quality window, and the value rows of the five filter items
// (frame rate, pixels, compression, VFR, HLG) and the VFR, HLG and SQ texts of a quality. A list is found
// by the name of what it shows; its rows are {component, properties {type, value, optionText}}.
QtObject {
    id: root

    readonly property string optionDetailWithImageButtonComponentName: "optionDetailWithImageButtonComponent"
    readonly property string recMovieCompName: "recMovie"
    readonly property string recMovieBuiltInCompName: "recMovieBuiltIn"
    readonly property string movieFrameRateCompName: "movieFrameRate"
    readonly property string moviePixelCompName: "moviePixel"
    readonly property string movieCompressMethodCompName: "movieCompressMethod"
    readonly property string movieBitRateCompName: "movieBitRate"
    readonly property string movieVFRFixedCompName: "movieVFRFixed"
    readonly property string movieVFRCompName: "movieVFR"
    readonly property string movieHLGFixedCompName: "movieHLGFixed"
    readonly property string movieHLGCompName: "movieHLG"
    readonly property string movieSQCompName: "movieSQ"

    property Component optionDetailWithImageButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 77; type: "optionWithImage" }
    }
    property Component optionDetailWithRowComponent: Component {
        KTMovieQualityButton { property bool capable: false; width: 573; height: 65; type: "optionDetailWithRow" }
    }
    property Component optionWithTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 165; height: 36; type: "optionWithText" }
    }

    function row(component, value, text) {
        return { component: component, properties: { type: rowType(component), value: value, optionText: text } }
    }
    function rowType(component) {
        return component === optionDetailWithRowComponent ? "optionDetailWithRow"
             : component === optionDetailWithImageButtonComponent ? "optionWithImage" : "optionWithText"
    }
    function text(value, label) {
        return row(optionWithTextButtonComponent, value, label)
    }
    function px(name, label) {
        return text(KT.Utilities[name], label)
    }

    property var recMovie: [row(optionDetailWithImageButtonComponent, 0, "")]
    property var recMovieBuiltIn: [row(optionDetailWithRowComponent, 0, "")]
    property var movieFrameRate: [text(0xFFFFFFFF, qsTr("MQD_ALL"))]
    property var moviePixel: [
        text(KT.Utilities.MP_ALL, qsTr("MQD_ALL")),
            px("MP_6K_3_2_5952_3968", qsTr("MP_6K_3_2_5952_3968")),
            px("MP_5_9K_16_9_5888_3312", qsTr("MP_5_9K_16_9_5888_3312")),
            px("MP_5_4K_3_2_5376_3584", qsTr("MP_5_4K_3_2_5376_3584")),
            px("MP_ANAMO4K_4_3_3328_2496", qsTr("MP_ANAMO4K_4_3_3328_2496")),
            px("MP_C4K_17_9_4096_2160", qsTr("MP_C4K_17_9_4096_2160")),
            px("MP_4K_16_9_3840_2160", qsTr("MP_4K_16_9_3840_2160")),
            px("MP_ANAMO6K_52_39_4992_3744", qsTr("MP_ANAMO6K_52_39_4992_3744")),
            px("MP_QFHD_16_9_3840_2160", qsTr("MP_QFHD_16_9_3840_2160")),
            px("MP_FHD_16_9_1920_1080", qsTr("MP_FHD_16_9_1920_1080")),
            px("MP_HD_16_9_1280_720", qsTr("MP_HD_16_9_1280_720")),
            px("MP_WVGA_4_3_800_480", qsTr("MP_WVGA_4_3_800_480")),
            px("MP_VGA_4_3_640_480", qsTr("MP_VGA_4_3_640_480")),
            px("MP_QVGA_4_3_320_240", qsTr("MP_QVGA_4_3_320_240")),
            px("MP_5K_4_3_4992_3744", qsTr("MP_5K_4_3_4992_3744")),
            px("MP_RAW4K_17_9_4096_2160", qsTr("MP_RAW4K_17_9_4096_2160")),
            px("MP_RAW3_7K_4_3_3680_2760", qsTr("MP_RAW3_7K_4_3_3680_2760")),
            px("MP_RAW3_5K_4_3_3536_2656", qsTr("MP_RAW3_5K_4_3_3536_2656")),
            px("MP_RAW5_9K_16_9_5888_3312", qsTr("MP_RAW5_9K_16_9_5888_3312")),
            px("MP_RAW4K_17_9_4128_2176", qsTr("MP_RAW4K_17_9_4128_2176")),
            px("MP_5_8K_4_3_5760_4320", qsTr("MP_5_8K_4_3_5760_4320")),
            px("MP_5_7K_17_9_5728_3024", qsTr("MP_5_7K_17_9_5728_3024")),
            px("MP_4_4K_4_3_4352_3264", qsTr("MP_4_4K_4_3_4352_3264")),
            px("MP_RAW4K_17_9_4128_2176", qsTr("MP_RAW4K_17_9_4128_2176")),
            px("MP_RAW3_7K_4_3_3680_2760", qsTr("MP_RAW3_7K_4_3_3680_2760")),
            px("MP_RAW3_5K_4_3_3536_2656", qsTr("MP_RAW3_5K_4_3_3536_2656")),
            px("MP_RAW5_8K_4_3_5760_4320", qsTr("MP_RAW5_8K_4_3_5760_4320")),
            px("MP_RAW5_7K_17_9_5728_3024", qsTr("MP_RAW5_7K_17_9_5728_3024")),
            px("MP_RAW4_4K_4_3_4352_3264", qsTr("MP_RAW4_4K_4_3_4352_3264")),
            px("MP_6K_17_9_5952_3136", qsTr("MP_6K_17_9_5952_3136")),
            px("MP_3_3K_4_3_3328_2496", qsTr("MP_3_3K_4_3_3328_2496")),
            px("MP_RAW4_1K_17_9_4128_2176", qsTr("MP_RAW4_1K_17_9_4128_2176")),
            px("MP_5_8K_17_9_5776_3056", qsTr("MP_5_8K_17_9_5776_3056")),
            px("MP_3_8K_3_2_3840_2560", qsTr("MP_3_8K_3_2_3840_2560")),
            px("MP_RAW6K_3_2_6000_4000", qsTr("MP_RAW6K_3_2_6000_4000")),
            px("MP_6K_24_1_1_5952_2512", qsTr("MP_6K_24_1_1_5952_2512")),
            px("MP_CS4K_24_1_1_4096_1728", qsTr("MP_CS4K_24_1_1_4096_1728")),
            px("MP_8_1K_3_2_8064_5376", qsTr("MP_8_1K_3_2_8064_5376")),
            px("MP_8_1K_17_9_8128_4288", qsTr("MP_8_1K_17_9_8128_4288")),
            px("MP_8K_16_9_7680_4320", qsTr("MP_8K_16_9_7680_4320")),
            px("MP_7_2K_3_2_7200_4800", qsTr("MP_7_2K_3_2_7200_4800")),
            px("MP_4_7K_4_3_4736_3552", qsTr("MP_4_7K_4_3_4736_3552")),
            px("MP_5_8K_17_9_5760_3040", qsTr("MP_5_8K_17_9_5760_3040")),
            px("MP_3_8K_4_3_3840_2880", qsTr("MP_3_8K_4_3_3840_2880")),
            px("MP_RAW4_8K_4_3_4800_3600", qsTr("MP_RAW4_8K_4_3_4800_3600")),
            px("MP_RAW8_1K_3_2_8128_5418", qsTr("MP_RAW8_1K_3_2_8128_5418")),
            px("MP_RAW8_1K_17_9_8128_4302", qsTr("MP_RAW8_1K_17_9_8128_4302")),
            px("MP_RAW7_2K_3_2_7232_4820", qsTr("MP_RAW7_2K_3_2_7232_4820")),
            px("MP_RAW4_8K_4_3_4752_3568", qsTr("MP_RAW4_8K_4_3_4752_3568")),
            px("MP_5_1K_3_2_5088_3392", qsTr("MP_5_1K_3_2_5088_3392")),
            px("MP_4_8K_4_3_4800_3600", qsTr("MP_4_8K_4_3_4800_3600")),
            px("MP_6_4K_3_2_6432_4288", qsTr("MP_6_4K_3_2_6432_4288"))
    ]
    property var movieCompressMethod: [
        text(KT.Utilities.MCPM_ALL, qsTr("MQD_ALL")),
        text(KT.Utilities.MCPM_422, qsTr("MCPM_422")),
        text(KT.Utilities.MCPM_420, qsTr("MCPM_420")),
        text(KT.Utilities.MCPM_10bit, qsTr("MCPM_10bit")),
        text(KT.Utilities.MCPM_8bit, qsTr("MCPM_8bit")),
        text(KT.Utilities.MCPM_LongGOP, qsTr("MCPM_LongGOP")),
        text(KT.Utilities.MCPM_ALL_I, qsTr("MCPM_ALL_I")),
        text(KT.Utilities.MCPM_16bit, qsTr("MCPM_16bit")),
        text(KT.Utilities.MCPM_RAW, qsTr("MCPM_RAW")),
        text(KT.Utilities.MCPM_RAWHQ, qsTr("MCPM_RAWHQ")),
        text(KT.Utilities.MCPM_422HQ, qsTr("MCPM_422HQ"))
    ]
    property var movieVFRFixed: [
        text(KT.Utilities.MVFR_ALL, qsTr("MQD_ALL")),
        text(KT.Utilities.MVFR_IMPOSSIBLE, qsTr("MQD_IMPOSSIBLE")),
        text(KT.Utilities.MVFR_POSSIBLE, qsTr("MQD_POSSIBLE"))
    ]
    property var movieVFR: [
        text(KT.Utilities.MVFR_ALL, qsTr("MQD_ALL")),
        text(KT.Utilities.MVFR_POSSIBLE, "ON"),
        text(KT.Utilities.MVFR_IMPOSSIBLE, "OFF")
    ]
    property var movieHLGFixed: [
        text(KT.Utilities.MHLG_ALL, qsTr("MQD_ALL")),
        text(KT.Utilities.MHLG_IMPOSSIBLE, qsTr("MQD_IMPOSSIBLE")),
        text(KT.Utilities.MHLG_POSSIBLE, qsTr("MQD_POSSIBLE")),
        text(KT.Utilities.MHLG_HDMI_ONLY_POSSIBLE, qsTr("MQD_HDMI_ONLY_POSSIBLE"))
    ]
    property var movieHLG: [
        text(KT.Utilities.MHLG_ALL, qsTr("MQD_ALL")),
        text(KT.Utilities.MHLG_POSSIBLE, "ON"),
        text(KT.Utilities.MHLG_IMPOSSIBLE, "OFF"),
        text(KT.Utilities.MHLG_HDMI_ONLY_POSSIBLE, qsTr("MQD_HDMI_ONLY_POSSIBLE"))
    ]
    property var movieSQ: [
        text(KT.Utilities.MSQ_IMPOSSIBLE, "-"),
        text(KT.Utilities.MSQ_POSSIBLE, qsTr("MQD_POSSIBLE"))
    ]

    // ---- texts of the camera's lists ---------------------------------------------------------------

    function proRes() {
        return deviceAdapter.motionPictureFormat === KT.Utilities.MPF_ProRes
    }
    function compressionText(numbers) {
        return Logic.compressionText(numbers, movieCompressMethod, proRes())
    }
    function pixelText(value) {
        return Logic.rowText(moviePixel, value)
    }

    // The texts of entry `i` of the current quality list, one per column.
    function qualityTexts(i) {
        const pixel = deviceAdapter.mov_quality_list_data_pixels(i)
        const compression = deviceAdapter.mov_quality_list_data_compression_method(i)
        return {
            id: deviceAdapter.mov_quality_list_data_video_quality(i),
            pixelValue: pixel,
            pixel: pixelText(pixel),
            fps: deviceAdapter.mov_quality_list_data_frame_rate(i),
            compressionNumbers: compression,
            compression: compressionText(compression),
            bitrate: deviceAdapter.mov_quality_list_data_bit_rate(i),
            vfr: Logic.flagText(deviceAdapter.mov_quality_list_data_vfr(i), movieVFRFixed),
            hlg: Logic.flagText(deviceAdapter.mov_quality_list_data_hlg(i), movieHLGFixed),
            sq: Logic.rowText(movieSQ, deviceAdapter.mov_quality_list_data_sq(i)),
            sqValue: deviceAdapter.mov_quality_list_data_sq(i),
            sd: deviceAdapter.mov_quality_list_data_sd(i),
            cfexpress: deviceAdapter.mov_quality_list_data_cfexpress(i)
        }
    }
    function qualityCount() {
        const n = deviceAdapter.mov_quality_list_number_of_quality()
        return n === undefined ? 0 : n
    }
    // The index in the current quality list of the quality `id`; -1 when it is not listed.
    function qualityIndex(id) {
        const n = qualityCount()
        for (let i = 0; i < n; ++i) {
            if (deviceAdapter.mov_quality_list_data_video_quality(i) === id)
                return i
        }
        return -1
    }

    // The filter items: the value of entry `i` of the camera's filter list of `target`, and the
    // text of a value ("ANY" for the value that lets everything through).
    function filterCount(target) {
        return deviceAdapter[target + "CapabilityNum"]()
    }
    function filterValue(target, i) {
        switch (target) {
        case "movieFrameRate": return deviceAdapter.mov_quality_filter_frame_rate_value(i)
        case "moviePixel": return deviceAdapter.mov_quality_filter_pixel_value(i)
        case "movieCompressMethod": return deviceAdapter.mov_quality_filter_compression_method_value(i)
        case "movieVFR": return deviceAdapter.mov_quality_filter_vfr_value(i)
        case "movieHLG": return deviceAdapter.mov_quality_filter_hlg_value(i)
        }
        return undefined
    }
    function filterText(target, i) {
        const value = filterValue(target, i)
        const list = root[target]
        switch (target) {
        case "movieFrameRate":
            return value === 0xFFFFFFFF ? list[0].properties.optionText : deviceAdapter.mov_quality_filter_frame_rate_string(i)
        case "movieCompressMethod":
            return value === KT.Utilities.MCPM_ALL ? list[0].properties.optionText
                                                  : compressionText(deviceAdapter.mov_quality_filter_compression_method_string(i))
        default:
            return value === 65535 ? list[0].properties.optionText : Logic.rowText(list, value)
        }
    }
    // The position in the filter list of `target` of `value`; -1 when it is not there.
    function filterIndex(target, value) {
        const n = filterCount(target)
        for (let i = 0; i < n; ++i) {
            if (filterValue(target, i) === value)
                return i
        }
        return -1
    }
}
