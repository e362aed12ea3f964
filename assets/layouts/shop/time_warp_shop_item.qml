import QtQuick
import Kit

StockedBoosterTile {
    objectName: "time_warp_shop_item"
    accent: Theme.energy
}
