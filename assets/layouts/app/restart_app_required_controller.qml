import QtQuick
import Kit

NoticePopup {
    objectName: "restart_app_required_controller"
    titleKey: "RESTART_REQUIRED_TITLE"
    messageKey: "RESTART_REQUIRED_MESSAGE"
    hero: "ui/reset"
}
