import QtQuick

// A name on the left and its value on the right.
Item {
    property alias title: name.text
    property alias titleKey: name.textKey
    property alias titleName: name.objectName
    property alias text: value.text
    property alias textKey: value.textKey
    property alias labelName: value.objectName
    property alias font: value.font
    property alias color: value.color
    property real titleShare: 0.42

    width: parent?.cellWidth
    implicitHeight: 26

    Label { id: name; width: parent.width * parent.titleShare; height: parent.height; size: 14; color: Theme.muted }
    Label {
        id: value
        x: name.width + 6
        width: parent.width - x
        height: parent.height
        bold: true
        horizontalAlignment: Text.AlignRight
    }
}
