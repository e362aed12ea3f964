import QtQuick
import Kit

NoticePopup {
    objectName: "post_password_reset_controller"
    titleKey: "RESET_SENT_TITLE"
    messageKey: "RESET_SENT_MESSAGE"
    hero: "ui/mail"
}
