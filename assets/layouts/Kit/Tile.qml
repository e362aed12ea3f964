import QtQuick
import Kit

// An offer in a grid: a title, a lit picture, and its items below, usually a price button.
Panel {
    id: root

    default property alias items: stack.data
    property alias icon: picture.sprite
    property alias iconName: picture.objectName
    property alias iconSize: picture.size
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleName: heading.objectName
    property color accent: Theme.accent

    implicitWidth: 132
    implicitHeight: stack.height
    border.color: Theme.mix(Theme.line, accent, 0.35)
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.raised, root.accent, 0.2) }
        GradientStop { position: 0.7; color: Theme.raised }
    }

    Stack {
        id: stack
        width: parent.width
        padding: 8
        spacing: 6

        Heading { id: heading; height: 22; size: Theme.bodySize }
        Item {
            width: stack.cellWidth
            height: picture.size

            Glow { size: picture.size * 1.6; tint: root.accent; opacity: 0.45 }
            Sprite { id: picture; anchors.centerIn: parent; size: 72 }
        }
    }
}
