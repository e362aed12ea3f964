import QtQuick
import Kit

StockedBoosterTile {
    objectName: "accelerator_shop_item"
    accent: Theme.affordable
}
