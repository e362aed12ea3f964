import QtQuick
import Kit

ListRow {
    objectName: "reality_crystals_upgrade_item_controller"
    iconName: "m_icon"
    iconSize: 64
    titleName: "m_name"
    descriptionName: "m_locked_description"

    PriceButton { objectName: "m_use_rc_button"; width: 88; labelName: "m_rc_price"; icon: "inline/reality_crystal"; size: 20 }
}
