import QtQuick
import KT 1.0 as KT
import "qrc:/qml/camerasettings"

// The scenes of moviequality_screens: the fake adapter filled as a camera reports its qualities,
// then the quality window opened, and for the filter scenes its filter window and the pixel list.
Item {
    id: root

    readonly property var a: fakes.deviceAdapter

    KTMainMQComponentsProvider { id: provider }
    KTMainMovieQualityPopup { id: popup; componentsProvider: provider }

    function q(id, fps, pixel, comp, bitrate, vfr, hlg, sq) {
        return { id: id, fps: fps, pixel: pixel, comp: comp, bitrate: bitrate, vfr: vfr, hlg: hlg,
                 sq: sq, sd: 1, cf: 1 }
    }

    Component.onCompleted: {
        const U = KT.Utilities
        a.motionPictureFormat = U.MPF_MP4
        // Qualities as a camera of the built-in table's kind reports them.
        a.list = [
            q(371, "59.94p", U.MP_C4K_17_9_4096_2160, "1,3,4", "150M", 0, 1, 0),
            q(373, "29.97p", U.MP_C4K_17_9_4096_2160, "0,2,5", "400M", 1, 1, 1),
            q(184, "23.98p", U.MP_C4K_17_9_4096_2160, "0,2,5", "400M", 1, 0, 1),
            q(187, "59.94p", U.MP_4K_16_9_3840_2160, "1,3,4", "150M", 1, 2, 1),
            q(227, "29.97p", U.MP_4K_16_9_3840_2160, "0,2,4", "200M", 0, 0, 0),
            q(366, "29.97p", U.MP_4K_16_9_3840_2160, "1,2,4", "72M", 65535, 65535, 0),
            q(229, "23.98p", U.MP_4K_16_9_3840_2160, "1,3,4", "150M", 1, 1, 1),
            q(1, "59.94i", U.MP_FHD_16_9_1920_1080, "1,3,4", "17M", 0, 0, 0),
            q(180, "23.98p", U.MP_FHD_16_9_1920_1080, "1,3,4", "24M", 1, 1, 1)
        ]
        a.builtIn = [
            q(371, "59.94p", U.MP_C4K_17_9_4096_2160, "1,3,4", "150M", 0, 0, 0),
            q(184, "23.98p", U.MP_C4K_17_9_4096_2160, "0,2,5", "400M", 0, 0, 0),
            q(187, "60p", U.MP_4K_16_9_3840_2160, "1,3,4", "150M", 0, 0, 0),
            q(366, "30p", U.MP_4K_16_9_3840_2160, "1,2,4", "72M", 0, 0, 0),
            q(1, "60i", U.MP_FHD_16_9_1920_1080, "1,3,4", "17M", 0, 0, 0),
            q(180, "23.98p", U.MP_FHD_16_9_1920_1080, "1,3,4", "24M", 0, 0, 0)
        ]
        a.filters = { movieFrameRate: [0xFFFFFFFF, 0x8000176A, 0x80001388, 0x80000BB5, 0x8000095E],
                      moviePixel: [65535, U.MP_C4K_17_9_4096_2160, U.MP_4K_16_9_3840_2160, U.MP_FHD_16_9_1920_1080],
                      movieCompressMethod: [65535, 0x1100, 0x1110, 0x0010],
                      movieVFR: [65535, 0, 1], movieHLG: [65535, 0, 1, 2] }
        a.moviePixel = U.MP_4K_16_9_3840_2160
        a.recMovie = 373
        a.display = scene !== "movie_quality_builtin"
        if (!a.display)
            a.recMovie = 187
        popup.present(640, 400, 640, 400, qsTranslate("KTMainWindow", "Motion Picture Quality"), a.recMovie,
                      function (row) {})
        if (scene === "movie_filter" || scene === "movie_filter_detail")
            filterTimer.start()
    }
    // As a user would: the filter window once the quality window is up, then the pixel list.
    Timer {
        id: filterTimer
        interval: 500
        onTriggered: {
            popup.openFilter()
            if (scene === "movie_filter_detail")
                detailTimer.start()
        }
    }
    Timer {
        id: detailTimer
        interval: 500
        onTriggered: {
            const item = root.find(popup.filterPopup.contentItem, "filterPixel")
            item.clicked(null, item)
        }
    }
    function find(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === name)
                return c
            const deeper = find(c, name)
            if (deeper !== null)
                return deeper
        }
        return null
    }
}
