import QtQuick
import Kit

CentrePopup {
    objectName: "common_info_controller"
    titleName: "m_title"
    hero: "icons/guide"
    heroSize: 92

    BodyText { objectName: "m_text"; bottomPadding: 4 }
}
