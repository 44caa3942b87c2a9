import QtQuick
import QtQuick.Controls.Basic

TextField {
    font.family: utilities.getFontFamily()
    font.pixelSize: 12
}
