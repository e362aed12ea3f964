import QtQuick
import Kit
import "../widgets"

CrystalBoostPopup {
    objectName: "speed_boost_for_crystals_controller"
    titleKey: "SPEED_BOOST_TITLE"
    hero: "icons/speed_boost"
    accent: Theme.energy
}
