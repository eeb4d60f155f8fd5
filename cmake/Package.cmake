# The Debian package, made by CPack from the install rules (tools/make-deb.sh builds it):
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DVINDARA_TESTS=OFF -DVINDARA_BENCH=OFF \
#         -DCMAKE_INSTALL_PREFIX=/usr && cmake --build build-deb && cpack --config build-deb/CPackConfig.cmake
# The libraries it needs are found by dpkg-shlibdeps from the program itself; what it needs
# besides them is named here. The files' times in the package are SOURCE_DATE_EPOCH when that is
# set (CPack reads it), so that two builds of one tree give the same package.
# The maintainer is VINDARA_PACKAGE_MAINTAINER (resources/CMakeLists.txt), whoever publishes the
# package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vindara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vindara developers")
set(CPACK_PACKAGE_CONTACT "${VINDARA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phone book for the desktop, with CardDAV sync and modem dialing")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# No Homepage field: the project has no published home yet (the field is optional).
# The synopsis is the summary above; CPack indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vindara keeps one person's contacts (name, phone number, home or work, a note)\nin a list sorted by name, loads and saves them as plain text, and keeps them in\nstep with a CardDAV address book (Radicale, Nextcloud and others), and through\nit with a phone. It imports and exports DOS phone books, People files and\nvCards, dials through a Hayes modem on a serial port, answers tel: links and\nchanges its look with skins.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts that draw every name; the emoji font draws emoji in names, which show as boxes
# without it, and the CJK font Chinese, Japanese and Korean names, which the other fonts lack,
# so both are recommended (Debian policy 7.2) rather than required. The desktop's opener shows
# the user guide.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-freefont-ttf")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, fonts-noto-cjk, xdg-utils")
include(CPack)
