import QtQuick
import Kit

Heading { objectName: "m_text_item_template"; height: 30; color: Theme.gold }
