import QtQuick
import Kit

CentrePopup {
    objectName: "warps_controller"
    titleKey: "WARPS_TITLE"
    hero: "icons/time_warp"
    heroSize: 128

    Card {
        sunken: true
        padding: 16

        BodyText { objectName: "m_message"; size: Theme.headingSize }
    }
    ValueRow {
        titleKey: "CRYSTALS_OWNED"

        GlobalValue { anchors.fill: parent; source: "mind_crystals"; horizontalAlignment: Text.AlignRight }
    }
    PriceButton { objectName: "m_buy_button"; labelName: "m_price"; icon: "inline/mind_crystal"; captionKey: "UPGRADES_BUY"; size: 22 }
}
