import QtQuick
import QtQuick.Window
import "../common"
import KT 1.0 as KT

// Progress of a movie import: title, detail line, the current file's bar with its size, the
// bar of all files with theirs, the file count and the cancel button. No close button: the
// main window dismisses it.
Window {
    id: root

    signal confirmCancelMovieDlg_showDialog(var show)
    signal confirmCancelMovieDlg_dismiss()

    function setProgressMovieText1(arg) {
        titleLine.text = arg
    }
    function setProgressMovieText2(arg) {
        contentLine.text = arg
    }
    function setProgressMovieBar(arg) {
        barOne.value = arg
    }
    function setProgressMovieTextSizeOne(arg) {
        sizeOne.text = arg
    }
    function setProgressMovieBarTotal(arg) {
        barAll.value = arg
    }
    function setProgressMovieTextSizeAll(arg) {
        sizeAll.text = arg
    }
    function setProgressMovieTextFileCount(arg) {
        fileCountLabel.text = arg
    }
    function setProgressMovieTextCurCount(arg) {
        currentCount.text = arg + "/"
    }
    function setMovieTextTotalCount(arg) {
        totalCount.text = arg
    }
    function setProgressMovieCancel(arg) {
        cancelButton.text = arg
    }
    function dismiss() {
        root.visible = false
        root.destroy()
    }

    title: "KARVO Zareru"
    width: 650
    height: 285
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
        id: barOne
        objectName: "progressBarOne"
        anchors.top: contentLine.bottom
        anchors.topMargin: 20
        width: root.width - 200
        x: root.width / 2 - 50 - width / 2
    }
    KTStylishText {
        id: sizeOne
        objectName: "sizeOne"
        type: KT.KTStyle.text_style_mainProgressSize
        anchors.left: barOne.right
        anchors.leftMargin: 10
        anchors.verticalCenter: barOne.verticalCenter
    }
    KTTransferProgressBar {
        id: barAll
        objectName: "progressBarAll"
        anchors.top: barOne.bottom
        anchors.topMargin: 10
        width: barOne.width
        x: barOne.x
    }
    KTStylishText {
        id: sizeAll
        objectName: "sizeAll"
        type: KT.KTStyle.text_style_mainProgressSize
        anchors.left: barAll.right
        anchors.leftMargin: 10
        anchors.verticalCenter: barAll.verticalCenter
    }
    Row {
        objectName: "countLine"
        anchors.top: barAll.bottom
        anchors.topMargin: 10
        x: barAll.x + barAll.width - width
        spacing: 4
        KTStylishText {
            id: fileCountLabel
            objectName: "fileCountLabel"
            type: KT.KTStyle.text_style_mainProgressSize
        }
        KTStylishText {
            id: currentCount
            objectName: "currentCount"
            type: KT.KTStyle.text_style_mainProgressSize
        }
        KTStylishText {
            id: totalCount
            objectName: "totalCount"
            type: KT.KTStyle.text_style_mainProgressSize
        }
    }
    KTProgressButton {
        id: cancelButton
        objectName: "cancelButton"
        width: 120
        x: (root.width - width) / 2
        y: root.height - height - 10
        onClicked: root.confirmCancelMovieDlg_showDialog(true)
    }
}
