# The game looks for its assets in ../share/velmora/assets, counted from the folder of the program.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/velmora)
install(FILES packaging/velmora.desktop DESTINATION share/applications)
install(FILES assets/sprites/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velmora.svg)
