import QtQuick
import Kit

CentrePopup {
    objectName: "disasters_info_controller"
    titleKey: "INFO_DISASTERS_TITLE"
    hero: "icons/all_disasters"
    heroSize: 84
    windowWidth: 420

    ScrollList { objectName: "m_items"; maximumHeight: 530 }
}
