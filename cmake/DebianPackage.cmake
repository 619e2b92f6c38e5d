# What Debian asks of every package besides the program: the copyright, the changelog and a manual
# page, the last two compressed without a name or time stamp (gzip -n) so the package is
# reproducible; and the AppStream metainfo, written by quintaro-install-files into share/metainfo.
include(GNUInstallDirs)
set(QUINTARO_DEBIAN_FILES ${CMAKE_BINARY_DIR}/debian-files)
set(compressed_files)
foreach(name changelog quintaro.6)
    set(source ${PROJECT_SOURCE_DIR}/packaging/${name})
    set(output ${QUINTARO_DEBIAN_FILES}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUINTARO_DEBIAN_FILES}
        COMMAND sh -c "gzip -9n -c '${source}' > '${output}'"
        DEPENDS ${source}
        VERBATIM)
    list(APPEND compressed_files ${output})
endforeach()
add_custom_target(quintaro-debian-files ALL DEPENDS ${compressed_files})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${QUINTARO_DEBIAN_FILES}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintaro)
install(FILES ${QUINTARO_DEBIAN_FILES}/quintaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `cpack -G DEB` in the build folder makes quintaro_2.0.1_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Marrowfield Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Video poker casino machine")
set(CPACK_PACKAGE_DESCRIPTION "Quintaro is a single-player video poker game: Jacks or Better 8/5 and 9/6,\nDeuces Wild and Joker Poker, with Double Up, a Credit Bank, saved games\nand statistics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Marrowfield Software <games@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Library packages come from dpkg-shlibdeps; the window-system plugins Qt loads at run time do not
# show up there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
