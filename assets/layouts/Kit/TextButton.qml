import QtQuick

// A key with a line of text and an optional picture, in any `tone`.
Pressable {
    id: root

    property alias text: label.text
    property alias textKey: label.textKey
    property alias labelName: label.labelName
    property alias font: label.font
    property alias size: label.size
    property alias icon: label.icon
    property alias tone: key.tone
    property color textColor: Theme.ink

    width: parent?.cellWidth
    implicitWidth: 160
    implicitHeight: Theme.buttonHeight

    ButtonFace { id: key; tone: Theme.accent; lit: root.interactable }
    IconLabel {
        id: label
        x: 10
        width: parent.width - 2 * x
        height: parent.height - 3
        size: Theme.headingSize
        color: root.interactable ? root.textColor : Theme.muted
        iconTint: icon.startsWith("ui/") ? color : "white"
    }
}
