# The Debian package, made by CPack from the install rules (tools/make-deb.sh builds it):
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DVINDARA_TESTS=OFF -DVINDARA_BENCH=OFF \
#         -DCMAKE_INSTALL_PREFIX=/usr && cmake --build build-deb && cpack --config build-deb/CPackConfig.cmake
# The libraries it needs are found by dpkg-shlibdeps from the program itself; what it needs
# besides them is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vindara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vindara developers")
set(CPACK_PACKAGE_CONTACT "The Vindara developers <vindara@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phone book for the desktop, with modem dialing")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vindara.example.org/")
# The synopsis is the summary above; CPack indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vindara keeps one person's contacts (name, phone number, home or work, a note)\nin a list sorted by name, loads and saves them as plain text, imports and\nexports DOS phone books, People files and vCards, dials through a Hayes modem\non a serial port, answers tel: links and changes its look with skins.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts that draw every name, emoji included; the desktop's opener for the user guide.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-freefont-ttf, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
