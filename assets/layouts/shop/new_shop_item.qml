import QtQuick
import Kit

ShopTile {
    component Ribbon: Tag {
        x: Math.round((parent.width - width) / 2)
        y: -7
        font.capitalization: Font.AllUppercase
    }

    objectName: "new_shop_item"
    accent: Theme.mindCrystal
    pictureSize: 88
    titleSize: Theme.titleSize

    buttonItems: Item {
        objectName: "purchase_availability"
        anchors.fill: parent

        MouseArea {
            objectName: "m_blocker_image"
            anchors.fill: parent

            Panel { anchors.fill: parent; color: Theme.well }
            Sprite { objectName: "m_rotating_element"; anchors.centerIn: parent; size: 26; sprite: "ui/spinner" }
        }
    }

    Ribbon { objectName: "m_popular_game_object"; textKey: "SHOP_POPULAR"; tone: Theme.energy }
    Ribbon { objectName: "m_best_value_game_object"; textKey: "SHOP_BEST_VALUE" }
}
