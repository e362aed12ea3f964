import QtQuick
import Kit

Item {
    objectName: "milestones_list_item"
    width: parent?.cellWidth
    height: 84

    Pressable {
        objectName: "m_button"
        anchors.fill: parent

        Panel { anchors.fill: parent; color: lock.visible ? Theme.well : Theme.raised }
        Panel { objectName: "m_selected"; anchors.fill: parent; color: Theme.alpha(Theme.gold, 0.14); border.color: Theme.gold; border.width: 2 }
        Sprite { objectName: "m_icon"; y: 7; anchors.horizontalCenter: parent.horizontalCenter; size: 50 }
        Sprite { id: lock; objectName: "m_lock_image"; y: 18; anchors.horizontalCenter: parent.horizontalCenter; sprite: "ui/lock"; size: 28; tint: Theme.muted }
        Heading { objectName: "m_level"; y: 58; width: parent.width; size: 16; color: lock.visible ? Theme.muted : Theme.text }
        Sprite { objectName: "m_mind_crystal"; x: parent.width - width - 4; y: 5; sprite: "inline/mind_crystal"; size: 24 }
        Sprite { objectName: "m_power_crystal"; x: 4; y: 5; sprite: "inline/power_crystal"; size: 24 }
    }
}
