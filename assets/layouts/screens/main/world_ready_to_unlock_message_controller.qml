import QtQuick
import Kit

CentrePopup {
    objectName: "world_ready_to_unlock_message_controller"
    titleKey: "WORLDS_READY_TITLE"
    hero: "icons/tab_universes"
    celebrate: true

    Card {
        WorldPreview {}
        Heading { objectName: "m_world_name"; size: Theme.titleSize }
    }
    PrimaryButton { objectName: "m_show_button"; textKey: "WORLDS_SHOW" }
}
