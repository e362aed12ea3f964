import QtQuick
import Kit
import "../widgets"

AdBoostPopup {
    objectName: "profit_boost_controller_old"
    titleKey: "PROFIT_BOOST_TITLE"
    hero: "icons/profit_boost"
    accent: Theme.gold

    PriceButton {
        objectName: "m_use_crystals_button"
        labelName: "m_crystals_value"
        icon: "inline/mind_crystal"
        size: 20
    }
    PrimaryButton { objectName: "m_ok_button"; textKey: "OK"; height: 58 }
}
