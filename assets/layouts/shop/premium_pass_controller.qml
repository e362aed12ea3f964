import QtQuick
import Kit

WideTile {
    objectName: "premium_pass_controller"
    accent: Theme.gold
    icon: "icons/premium_pass"
    titleName: "m_title_text"
    descriptionName: "m_desc_text"
    details: IconLabel {
        objectName: "m_total_mind_crystal_text"
        icon: "inline/mind_crystal"
        centered: false
        color: Theme.mindCrystal
    }

    StoreButton {}
}
