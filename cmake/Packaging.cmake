# The Debian package: `cpack -G DEB` in a build folder. The libraries the programs link come from
# dpkg-shlibdeps; the plug-ins Qt loads at run time (the SQLite driver, the SVG icon engine) cannot be
# seen in the binaries and are named here. The X11 platform plug-in comes with libqt6gui6.
set(CPACK_PACKAGE_NAME varzun)
set(CPACK_PACKAGE_VENDOR "Varzun")
set(CPACK_PACKAGE_CONTACT "Varzun Teknik Destek <destek@varzun.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://varzun.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Islamic inheritance calculator (Hanafi)")
set(CPACK_PACKAGE_DESCRIPTION
    "Varzun divides a deceased person's estate among the surviving relatives by Islamic inheritance law in its Hanafi form: fixed shares, residuaries, 'awl, radd and the distant kindred, with explanations and teaching material in Turkish. The command-line calculator varzun-hesap comes with it.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY varzun)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-hosny-amiri, xdg-utils, qt6-translations-l10n")
# The menu, icon and MIME caches are refreshed by the triggers of desktop-file-utils,
# hicolor-icon-theme and shared-mime-info; the package needs no scripts of its own.

include(CPack)
