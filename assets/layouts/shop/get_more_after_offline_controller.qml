import QtQuick
import Kit

CentrePopup {
    objectName: "get_more_after_offline_controller"
    titleKey: "GET_MORE_TITLE"
    hero: "icons/energy"
    accent: Theme.mindCrystal
    celebrate: true

    BodyText { objectName: "m_get_more_desc_text" }
    Card {
        sunken: true

        Caption { textKey: "GET_MORE_EXTRA" }
        NumberLine { objectName: "m_reward_energy"; icon: "icons/energy"; size: 28; color: Theme.energy }
    }
    PriceButton { objectName: "m_use_crystals_button"; labelName: "m_pice_text"; icon: "inline/mind_crystal"; size: 22 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label { height: Theme.touchSize; textKey: "GET_MORE_BALANCE"; color: Theme.muted }
        IconLabel { objectName: "m_your_crystals"; width: 96; height: Theme.touchSize; icon: "inline/mind_crystal" }
        IconButton { objectName: "m_shop_button"; icon: "ui/plus" }
    }
}
