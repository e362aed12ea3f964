import QtQuick

// An amount and the name of its magnitude in one line, for number_line_ui_controller.
IconLabel {
    labelName: "m_value"
    size: Theme.headingSize
}
