# The game looks for ../share/velliora from its own folder, so an installed tree can be moved anywhere.
install(TARGETS velliora DESTINATION bin)
install(DIRECTORY assets DESTINATION share/velliora PATTERN audio EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds DESTINATION share/velliora FILES_MATCHING PATTERN *.wav)
install(FILES packaging/velliora.desktop DESTINATION share/applications)
install(FILES packaging/velliora.svg DESTINATION share/icons/hicolor/scalable/apps)
