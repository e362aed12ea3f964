import QtQuick
import Kit

WideTile {
    objectName: "premium_pass_remain_controller"
    accent: Theme.gold
    icon: "icons/premium_pass"
    titleName: "m_remain_text"
    descriptionName: "m_desc_text"
}
