import QtQuick
import Kit

ListRow {
    objectName: "energy_level_item_controller"
    icon: "icons/all_disasters"
    iconName: "m_disaster_icon"
    titleName: "m_boost_type_lable"
    descriptionName: "m_max_reached_level"
    details: IconLabel { objectName: "m_next_level"; visible: text !== ""; icon: "icons/milestone"; size: 14; centered: false; color: Theme.gold }

    Tag { objectName: "m_profit"; size: 17; tone: Theme.accent }
}
