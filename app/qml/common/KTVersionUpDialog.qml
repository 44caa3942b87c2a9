import QtQuick
import QtQuick.Window
import KT 1.0 as KT

// Offers a newer version of the application once the start-up check has found one. Yes emits
// versionUpExec() (the root opens the download page and quits); No only hides the dialog.
Window {
    id: root

    signal versionUpExec()

    title: versionData.now_appName
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.CustomizeWindowHint
           | Qt.WindowStaysOnTopHint
    width: 600
    height: 370
    minimumWidth: 600
    maximumWidth: 600
    minimumHeight: 370
    maximumHeight: 370
    visible: false
    color: "white"

    readonly property var importanceImages: ({
        0: "qrc:/images/496_level_high.png",
        1: "qrc:/images/497_level_middle.png",
        2: "qrc:/images/498_level_low.png"
    })

    function setup() {
        if (root.visible)
            return
        if (!versionData.update_xmlFileReadCompleted || !versionData.update_versionUpCheck)
            return
        const importance = versionData.update_importance
        levelImage.source = importanceImages[importance] !== undefined
                            ? importanceImages[importance] : ""
        appLine.text = KT.WholeWords.keepWordsWhole(qsTr("open_program_top") + versionData.now_appName
                                                   + qsTr("open_program_bottom"))
        nowLine.text = qsTr("now_version_top") + versionData.now_version + qsTr("now_version_bottom")
        newLine.text = qsTr("new_version_top") + versionData.update_majorVersion
                       + qsTr("new_version_sep1") + versionData.update_minorVersion
        notice.text = KT.WholeWords.keepWordsWhole(versionData.update_notice.split("\\n").join("<br>"))
        root.show()
    }

    Component.onCompleted: {
        versionData.update_xmlFileReadCompletedChanged.connect(root.setup)
        versionData.checkStart()
    }

    component DialogText: KTStylishText {
        type: KT.KTStyle.text_style_verUpDlg
        font.bold: true
        font.pixelSize: 17
    }

    Rectangle {
        anchors.fill: parent
        color: "white"

        Image {
            id: levelImage
            objectName: "levelImage"
            x: 20
            y: 30
            width: 50
            height: 80
            fillMode: Image.Pad
        }

        Column {
            id: headLines
            x: levelImage.x + levelImage.width + 20
            y: levelImage.y
            width: parent.width - x - 20
            spacing: 4
            DialogText {
                id: appLine
                objectName: "appLine"
                width: parent.width
                wrapMode: Text.WordWrap
            }
            DialogText {
                id: nowLine
                objectName: "nowLine"
                leftPadding: 30
            }
            DialogText {
                id: newLine
                objectName: "newLine"
                leftPadding: 30
            }
        }

        DialogText {
            id: notice
            objectName: "notice"
            x: 20
            // Below the image, or below the head lines when they wrap further down.
            y: Math.max(levelImage.y + levelImage.height, headLines.y + headLines.height) + 10
            width: parent.width - 40
            height: question.y - y - 10
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignTop
            clip: true
        }

        DialogText {
            id: question
            objectName: "question"
            x: 20
            width: parent.width - 40
            y: yesButton.y - 60 - height / 2
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            text: qsTr("open_web_page1") + "<br>" + qsTr("open_web_page2")
        }

        KTProgressButton {
            id: yesButton
            objectName: "yesButton"
            width: 150
            height: 40
            x: root.width / 3 - width / 2
            y: root.height - height - 10
            font.pixelSize: 17
            font.bold: true
            text: qsTr("Yes_Button")
            onClicked: {
                root.versionUpExec()
                root.hide()
            }
        }
        KTProgressButton {
            id: noButton
            objectName: "noButton"
            width: 150
            height: 40
            x: root.width * 2 / 3 - width / 2
            y: root.height - height - 10
            font.pixelSize: 17
            font.bold: true
            text: qsTr("No_Button")
            onClicked: root.hide()
        }
    }
}
