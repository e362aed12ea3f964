import QtQuick
import Kit
import "../widgets"

CrystalBoostPopup {
    objectName: "profit_boost_for_crystals_controller"
    titleKey: "PROFIT_BOOST_TITLE"
    hero: "icons/profit_boost"
    accent: Theme.gold
}
