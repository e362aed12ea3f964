import QtQuick
import Kit

CentrePopup {
    objectName: "yes_no_dialog"
    titleKey: "CONFIRM_TITLE"
    closable: false

    BodyText { objectName: "m_message"; size: Theme.headingSize; bottomPadding: 8 }
    Cells {
        SecondaryButton { objectName: "m_no_button"; textKey: "NO" }
        PrimaryButton { objectName: "m_yes_button"; textKey: "YES" }
    }
}
