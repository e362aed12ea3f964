import QtQuick
import Kit

WideTile {
    id: root

    objectName: "free_gift_time_warp_item"
    accent: Theme.affordable
    icon: "icons/gift_open"
    iconName: "m_active_image"
    titleKey: "SHOP_GIFT_TITLE"
    descriptionKey: "SHOP_GIFT_DESC"
    details: Item {
        objectName: "m_lock"
        width: parent.cellWidth
        height: 18

        IconLabel {
            objectName: "m_lock_message"
            width: parent.width
            size: 14
            centered: false
            icon: "ui/lock"
            color: Theme.gold
            iconTint: color
        }
    }

    Sprite {
        objectName: "m_inactive_image"
        parent: root
        x: 10
        y: Math.round((root.height - height) / 2)
        size: root.iconSize
        sprite: "icons/gift"
        grey: true
    }
    PrimaryButton { objectName: "m_buy_button"; textKey: "SHOP_USE"; width: 112 }
}
