import QtQuick
import Kit

Caption { objectName: "m_tiny_text_item_template" }
