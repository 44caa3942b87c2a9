import QtQuick

// Stand-in of the AF frame overlay until the AF overlay is built: the modes and operations the
// live-view window and its control panel call, each call recorded; nothing is drawn.
Item {
    id: root

    readonly property int afmode_none: 0
    readonly property int afmode_face: 1
    readonly property int afmode_tracking: 2
    readonly property int afmode_225point: 3
    readonly property int afmode_custom: 4
    readonly property int afmode_1point: 5
    readonly property int afmode_pinpoint: 6
    readonly property int afmode_focusselect: 7
    readonly property int afmode_mf: 8
    readonly property int afmode_pscope: 9

    property int mode: afmode_none
    property int mode_pscope_bk: afmode_none
    property bool mfzoom_mode: false
    property var calls: []

    function record(name, args) {
        var list = []
        for (var i = 0; i < args.length; ++i)
            list.push(args[i])
        calls = calls.concat([{ name: name, args: list }])
    }

    function changeMode(m) { record("changeMode", arguments); mode = m }
    function dispFrame() { record("dispFrame", arguments) }
    function initFrame() { record("initFrame", arguments) }
    function setMeteringSpot() { record("setMeteringSpot", arguments) }
    function changeValueFrame() { record("changeValueFrame", arguments) }
    function changeValueSize() { record("changeValueSize", arguments) }
    function changeValueColor() { record("changeValueColor", arguments) }
    function changeValueSmallFrame() { record("changeValueSmallFrame", arguments) }
    function pinpointAfStart() { record("pinpointAfStart", arguments) }
    function pinpointAfEnd() { record("pinpointAfEnd", arguments) }
    function pScopeStart() { record("pScopeStart", arguments); mode_pscope_bk = mode }
    function pScopeEnd() { record("pScopeEnd", arguments) }
    function mfStart() { record("mfStart", arguments) }
    function mfEnd() { record("mfEnd", arguments) }
    function afmfStart() { record("afmfStart", arguments) }
    function afmfEnd() { record("afmfEnd", arguments) }
    function lvMagStart() { record("lvMagStart", arguments); mfzoom_mode = true }
    function lvMagEnd() { record("lvMagEnd", arguments); mfzoom_mode = false }
    function afoff() { record("afoff", arguments) }
    function magnify_pos_set() { record("magnify_pos_set", arguments) }
}
