import QtQuick
import Kit

BoosterTile {
    objectName: "multiplier_shop_item"
    accent: Theme.gold
}
