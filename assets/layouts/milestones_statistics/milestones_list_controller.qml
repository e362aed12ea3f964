import QtQuick
import Kit

CentrePopup {
    id: root
    objectName: "milestones_list_controller"
    titleName: "m_title"
    hero: "icons/all_disasters"
    heroName: "m_picture"
    heroSize: 96
    spacing: 10

    IconLabel { objectName: "m_unlocked"; icon: "ui/trophy"; iconTint: Theme.gold; color: Theme.gold; size: 18 }
    Panel {
        height: 76
        color: Theme.well

        BodyText { objectName: "m_message"; anchors.fill: parent; anchors.margins: 10; size: 15 }
    }
    ScrollList { objectName: "m_groups"; maximumHeight: 420 }
}
