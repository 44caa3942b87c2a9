import QtQuick

// The root document: the splash window shows while the main object is loaded in the
// background; once it is there the splash closes and the first camera search starts.
Item {
    id: root

    property KTSplashWindow splashWindow: KTSplashWindow {
        onSplashShown: mainObjectLoader.source = "KTMainObject.qml"
    }

    Loader {
        id: mainObjectLoader
        objectName: "mainObjectLoader"
        asynchronous: true
        visible: status === Loader.Ready
        onLoaded: {
            const mainObject = item as KTMainObject
            root.splashWindow.close()
            mainObject.startSearch()
        }
    }
}
