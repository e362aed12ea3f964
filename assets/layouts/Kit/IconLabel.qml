import QtQuick
import Kit

// A picture and a line of text that stay together however much the text has to shrink. Text that does not fit even
// at the smallest size, such as a long amount, takes a second line.
Item {
    id: root

    property alias icon: picture.sprite
    property alias iconTint: picture.tint
    property alias iconSize: picture.size
    property alias iconName: picture.objectName
    property alias labelName: label.objectName
    property alias text: label.text
    property alias textKey: label.textKey
    property alias color: label.color
    property alias font: label.font
    property alias size: label.size
    property alias bold: label.bold
    property alias centered: label.centered
    readonly property real iconRoom: icon ? iconSize + 6 : 0

    width: parent?.cellWidth
    implicitWidth: 140
    implicitHeight: Math.ceil(size * 1.3) * Math.max(1, label.lineCount)

    Sprite {
        id: picture
        x: root.centered ? Math.round((label.width - label.contentWidth) / 2) : 0
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(root.size * 1.2)
    }
    Label {
        id: label
        x: root.iconRoom
        width: root.width - x
        height: root.height
        bold: true
        centered: true
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
}
