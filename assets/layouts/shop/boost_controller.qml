import QtQuick
import Kit
import "../screens/widgets"

AdBoostPopup {
    objectName: "boost_controller"
    titleKey: "SPEED_BOOST_TITLE"
    hero: "icons/speed_boost"
    accent: Theme.energy
}
