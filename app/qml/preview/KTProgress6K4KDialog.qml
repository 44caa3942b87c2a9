import QtQuick
import QtQuick.Window
import "../common"
import KT 1.0 as KT

// Progress of a 6K/4K cutting: title, detail line, bar and the cancel button. No close button:
// the main window dismisses it.
Window {
    id: root

    signal confirmCancel6K4KDlg_showDialog(var show)
    signal confirmCancel6K4KDlg_dismiss()

    function setProgress6K4KText1(arg) {
        titleLine.text = arg
    }
    function setProgress6K4KText2(arg) {
        contentLine.text = arg
    }
    function setProgress6K4KBar(arg) {
        bar.value = arg
    }
    function setProgress6K4KCancel(arg) {
        cancelButton.text = arg
    }
    function dismiss() {
        root.visible = false
        root.destroy()
    }

    title: "KARVO Zareru"
    width: 600
    height: 230
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
    modality: Qt.ApplicationModal
    visible: false
    color: "white"
    // The window manager's close (Alt+F4) is refused: hidden, the window would leave the import
    // running with no progress and no Cancel. The quit hides it, and the main window dismisses it.
    onClosing: function (close) { close.accepted = false }

    KTStylishText {
        id: titleLine
        objectName: "titleLine"
        type: KT.KTStyle.text_style_mainProgressTitle
        y: 30
        width: root.width
        horizontalAlignment: Text.AlignHCenter
    }
    KTStylishText {
        id: contentLine
        objectName: "contentLine"
        type: KT.KTStyle.text_style_mainProgressContent
        anchors.top: titleLine.bottom
        anchors.topMargin: 20
        width: root.width
        horizontalAlignment: Text.AlignHCenter
    }
    KTTransferProgressBar {
        id: bar
        objectName: "progressBar"
        anchors.top: contentLine.bottom
        anchors.topMargin: 20
        width: root.width - 100
        x: 50
    }
    KTProgressButton {
        id: cancelButton
        objectName: "cancelButton"
        width: 120
        x: (root.width - width) / 2
        y: root.height - height - 10
        onClicked: root.confirmCancel6K4KDlg_showDialog(true)
    }
}
