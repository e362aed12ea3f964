import QtQuick
import Kit

// The key at the end of an offer's row, whose price stands beside it.
Pressable {
    id: root

    property alias textKey: label.textKey

    width: 88
    height: 56

    ButtonFace { tone: Theme.affordableFace; rim: Theme.affordable; rimWidth: 2; lit: root.interactable }
    Heading {
        id: label
        x: 6
        width: parent.width - 2 * x
        height: parent.height - 3
        size: 17
        color: root.interactable ? Theme.text : Theme.muted
    }
}
