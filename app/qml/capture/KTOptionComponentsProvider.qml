import QtQuick
import KT 1.0 as KT
import "../common"

// The choices of the option buttons, one list per target: each row names the button component a
// popup creates and that button's properties. For now the text button and the lists of the
// preferences window.
QtObject {
    id: root

    property Component optionWithTextButtonComponent: Component {
        KTRectangleButton {
            property bool capable: false
            width: 158
            height: 36
            type: "optionWithText"
        }
    }

    function textRow(value, text) {
        return { component: root.optionWithTextButtonComponent,
                 properties: { value: value, optionText: text, type: "optionWithText" } }
    }

    readonly property var storeLocationType: [
        textRow(KT.ApplicationSettings.StoLocType_SdCard, qsTr("SD Card")),
        textRow(KT.ApplicationSettings.StoLocType_SdCardPc, qsTr("SD Card + PC")),
        textRow(KT.ApplicationSettings.StoLocType_Pc, qsTr("PC"))
    ]
    readonly property var storeFolderType: [
        textRow(KT.ApplicationSettings.StoFolderType_Default, qsTr("Default Folder(Win)")),
        textRow(KT.ApplicationSettings.StoFolderType_User, qsTr("User Setting"))
    ]
    readonly property var storeFolderDate: [
        textRow(KT.ApplicationSettings.StoFolderDate_On, qsTr("ON")),
        textRow(KT.ApplicationSettings.StoFolderDate_Off, qsTr("OFF"))
    ]
    readonly property var storeFolderCamera: [
        textRow(KT.ApplicationSettings.StoFolderCamera_On, qsTr("ON")),
        textRow(KT.ApplicationSettings.StoFolderCamera_Off, qsTr("OFF"))
    ]
    readonly property var storeFileNameCamera: [
        textRow(KT.ApplicationSettings.StoFileNameCamera_On, qsTr("ON")),
        textRow(KT.ApplicationSettings.StoFileNameCamera_Off, qsTr("OFF"))
    ]
    readonly property var rawTransferType: [
        textRow(KT.ApplicationSettings.RawTransType_ON, qsTr("ON")),
        textRow(KT.ApplicationSettings.RawTransType_OFF, qsTr("OFF"))
    ]
    readonly property var hlgShootingType: [
        textRow(KT.DeviceAdapter.HlgShootingType_8K, qsTr("8K-Res.")),
        textRow(KT.DeviceAdapter.HlgShootingType_Full, qsTr("Full-Res.")),
        textRow(KT.DeviceAdapter.HlgShootingType_4K, qsTr("4K-Res.")),
        textRow(KT.DeviceAdapter.HlgShootingType_OFF, qsTr("OFF"))
    ]
    readonly property var hlgTransferType: [
        textRow(KT.ApplicationSettings.HlgTransType_ON, qsTr("ON")),
        textRow(KT.ApplicationSettings.HlgTransType_OFF, qsTr("OFF"))
    ]
    readonly property var displayReviewType: [
        textRow(KT.ApplicationSettings.DisRevType_On, qsTr("ON")),
        textRow(KT.ApplicationSettings.DisRevType_Off, qsTr("OFF"))
    ]
    readonly property var transConfirmDlgType: [
        textRow(KT.ApplicationSettings.ConfirmDlgType_ON, qsTr("ON")),
        textRow(KT.ApplicationSettings.ConfirmDlgType_OFF, qsTr("OFF"))
    ]
    readonly property var versionCheckType: [
        textRow(KT.ApplicationSettings.VerChkType_On, qsTr("ON")),
        textRow(KT.ApplicationSettings.VerChkType_Off, qsTr("OFF"))
    ]
    readonly property var folderNameType: [
        textRow(KT.ApplicationSettings.FolNameType_Default, qsTr("Default File Name")),
        textRow(KT.ApplicationSettings.FolNameType_User, qsTr("User Setting"))
    ]
}
