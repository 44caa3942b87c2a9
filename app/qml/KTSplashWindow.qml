import QtQuick
import QtQuick.Window

// The splash picture with the application's short version drawn in glyph images over it.
Window {
    id: root

    // Emitted once the window is on screen.
    signal splashShown()

    readonly property string versionName: utilities.get_APPLICATION_VERSION_NAME_STRING()

    flags: Qt.SplashScreen
    color: "transparent"
    title: "KARVO Zareru"
    width: picture.sourceSize.width
    height: picture.sourceSize.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2

    // "2.12" gives 2, the point, 1, 2; a missing character gives no glyph.
    function glyphSource(index) {
        if (index >= versionName.length)
            return ""
        const c = versionName.charAt(index)
        if (c === ".")
            return "qrc:/images/449_splash_dot.svg"
        return c >= "0" && c <= "9" ? "qrc:/images/449_splash_" + c + ".svg" : ""
    }

    Image {
        id: picture
        source: "qrc:/images/449_splash.png"
    }

    Row {
        objectName: "versionLabel"
        x: 80
        y: root.height / 2 + 20
        z: 30
        Image {
            source: "qrc:/images/449_splash_ver.svg"
        }
        Repeater {
            model: 5
            Image {
                required property int index
                source: root.glyphSource(index)
            }
        }
    }

    Component.onCompleted: {
        visible = true
        splashShown()
    }
}
