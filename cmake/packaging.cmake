# `cmake --install build/release`, and `cpack --config build/release/CPackConfig.cmake` for a .deb.

install(TARGETS ten-heroes DESTINATION bin)
install(DIRECTORY ${BAKED_DATA}/ DESTINATION share/ten-heroes PATTERN .baked EXCLUDE)
install(FILES packaging/ten-heroes.desktop DESTINATION share/applications)
install(FILES packaging/ten-heroes.svg DESTINATION share/icons/hicolor/scalable/apps)

# The typeface ships with the game, and the music is played on the sound font.
set(notices share/doc/ten-heroes)
install(FILES packaging/NOTICES DESTINATION ${notices})
install(FILES /usr/share/doc/fonts-nanum/copyright DESTINATION ${notices} RENAME typeface.copyright)
install(FILES /usr/share/doc/musescore-general-soundfont/copyright DESTINATION ${notices} RENAME sound-font.copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ten-heroes)
set(CPACK_PACKAGE_CONTACT "The Ten Heroes team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch game for children aged two to six")
set(CPACK_PACKAGE_DESCRIPTION "Ten heroes and 31 mini-games, narrated in Korean and English.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, libcurl4")  # libcurl is loaded, not linked
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
