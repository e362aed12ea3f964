import QtQuick

// A quiet action that is only its text.
Pressable {
    id: root

    property alias text: label.text
    property alias textKey: label.textKey
    property alias labelName: label.objectName
    property alias font: label.font

    width: parent?.cellWidth
    implicitWidth: 160

    Label {
        id: label
        anchors.fill: parent
        size: 15
        centered: true
        color: root.interactable ? Theme.accent : Theme.muted
        font.underline: true
    }
}
