import QtQuick
import Kit

ListRow {
    objectName: "disasters_info_item_controller"
    icon: "icons/all_disasters"
    iconName: "m_icon"
    iconSize: 66
    titleName: "m_name"
    descriptionName: "m_desc"
}
