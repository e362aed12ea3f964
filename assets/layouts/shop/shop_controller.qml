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
    Card {
        sunken: true
        padding: 8

        ValueRow {
            objectName: "m_crystals_amount"
            titleKey: "SHOP_YOU_HAVE"
            icon: "inline/mind_crystal"
        }
    }
    Stack { objectName: "m_items"; spacing: 8 }
}
