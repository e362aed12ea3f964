import QtQuick
import Kit

MenuRow { objectName: "m_button_item_template"; height: Theme.touchSize; arrow: false }
