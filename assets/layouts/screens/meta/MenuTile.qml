import QtQuick
import Kit

// One of the game's main windows in the menu: its picture over its name.
Pressable {
    id: root

    property alias icon: picture.sprite
    property alias textKey: label.textKey
    property alias badgeName: badge.objectName
    property alias changesName: badge.changesName

    width: parent.cellWidth
    height: 100

    Panel { anchors.fill: parent; color: root.pressed ? Theme.high : Theme.raised }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 58 }
    Heading { id: label; x: 4; y: 72; width: parent.width - 2 * x; size: 15 }
    ChangesBadge { id: badge; anchors.margins: 5 }
}
