import QtQuick
import Kit

CentrePopup {
    objectName: "shop_controller"
    titleKey: "MIND_CRYSTALS"
    hero: "icons/shop"
    heroSize: 96
    accent: Theme.mindCrystal
    windowWidth: 430
    spacing: 12

    Caption { textKey: "SHOP_CRYSTALS_DESC" }
    Panel {
        x: Math.round((parent.width - width) / 2)
        width: 240
        height: 40
        radius: height / 2
        color: Theme.well

        Label { x: 18; width: 90; height: parent.height; size: 14; color: Theme.muted; textKey: "SHOP_YOU_HAVE" }
        IconLabel {
            objectName: "m_crystals_amount"
            x: 104
            width: 124
            height: parent.height
            size: 20
            icon: "inline/mind_crystal"
        }
    }
    Stack { objectName: "m_items"; spacing: 8 }
}
