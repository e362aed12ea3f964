import QtQuick
import Kit

CentrePopup {
    objectName: "cheats_input_field_controller"
    titleName: "m_title"

    TextField { objectName: "m_input_field"; placeholderKey: "CHEATS_NUMBER"; inputMethodHints: Qt.ImhFormattedNumbersOnly }
    PrimaryButton { objectName: "m_done"; textKey: "CHEATS_DONE" }
}
