import QtQuick

Item { objectName: "m_empty_space_item_template"; width: 1; height: 10 }
