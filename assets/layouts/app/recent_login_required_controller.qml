import QtQuick
import Kit

NoticePopup {
    objectName: "recent_login_required_controller"
    titleKey: "RECENT_LOGIN_TITLE"
    messageKey: "RECENT_LOGIN_MESSAGE"
    hero: "ui/key"
    accent: Theme.gold
}
