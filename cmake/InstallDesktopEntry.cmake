# Run by `cmake --install`: writes the menu entry for the prefix being installed to. A program in
# /usr/bin or /usr/local/bin is named by its name, as PATH finds it; any other by its full path,
# quoted (a prefix may hold spaces; one holding \ " ` $ or % is not supported).
set(program "${CMAKE_INSTALL_PREFIX}/${VINDARA_BINDIR}/vindara")
if(program STREQUAL "/usr/bin/vindara" OR program STREQUAL "/usr/local/bin/vindara")
  set(exec "vindara")
else()
  set(exec "\"${program}\"")
endif()
file(READ "${VINDARA_ENTRY}" entry)
string(REPLACE "Exec=vindara " "Exec=${exec} " entry "${entry}")
# Written first to a folder of this install's own, so that installs at once do not meet.
string(MD5 stage "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(WRITE "${VINDARA_STAGE}/${stage}/org.vindara.Vindara.desktop" "${entry}")
file(INSTALL "${VINDARA_STAGE}/${stage}/org.vindara.Vindara.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${VINDARA_DATADIR}/applications")
