# What `cmake --install` puts under the prefix (GNUInstallDirs). The program finds its files in
# DATADIR/vindara by a path relative to its own folder, so the installed tree can be moved.
file(RELATIVE_PATH VINDARA_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vindara)
target_compile_definitions(vindara_program PRIVATE VINDARA_DATA_FROM_BIN="${VINDARA_DATA_FROM_BIN}")

set(VINDARA_SHARE ${CMAKE_INSTALL_DATADIR}/vindara)

install(TARGETS vindara vindara-skinmaker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program's own files: the shipped skins, the user guide and the about picture.
install(DIRECTORY ${VINDARA_DIR}/Skins ${VINDARA_DIR}/Doc DESTINATION ${VINDARA_SHARE})
install(FILES ${VINDARA_DIR}/about.jpg DESTINATION ${VINDARA_SHARE})

# The desktop: menu entry, AppStream metainfo, the phone book type, icons, manual page.
# The menu entry names the program by its full path unless it lands where PATH finds it; the
# prefix is known only when installing (cmake --install --prefix), so the entry is written then.
install(CODE "set(VINDARA_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(VINDARA_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(VINDARA_ENTRY \"${CMAKE_CURRENT_SOURCE_DIR}/resources/org.vindara.Vindara.desktop\")
set(VINDARA_STAGE \"${CMAKE_BINARY_DIR}/installed\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
install(FILES resources/org.vindara.Vindara.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/vindara-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vindara.xml)
foreach(size ${VINDARA_ICON_SIZES})
  install(FILES ${VINDARA_ICON_DIR}/vindara-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vindara.png)
endforeach()
install(FILES ${VINDARA_GZIPPED}/vindara.1.gz ${VINDARA_GZIPPED}/vindara-skinmaker.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence ("copyright" is the name Debian looks for), the changelog and the guide to making
# skins that the skin maker's manual page names.
install(FILES resources/copyright ${VINDARA_GZIPPED}/changelog.gz docs/skins.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vindara)
# lintian's overrides, each with its reason (a Debian package's own; harmless elsewhere).
install(FILES resources/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vindara)
