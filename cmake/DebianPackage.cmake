# `cpack -G DEB` in the build folder makes quintaro_2.0.1_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Marrowfield Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Video poker casino machine")
set(CPACK_PACKAGE_DESCRIPTION "Quintaro is a single-player video poker game: Jacks or Better 8/5 and 9/6,\nDeuces Wild and Joker Poker, with Double Up, a Credit Bank, saved games and statistics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Marrowfield Software <games@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
# Library packages come from dpkg-shlibdeps; the window-system plugins Qt loads at run time do not
# show up there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
