# Installation and the Debian package: `cmake --build build --target package` writes korvane_<version>_amd64.deb
# into the build folder (cpack, from these install rules).
#
# Layout under /usr: bin/korvane; the program's own shared libraries (core, browser layer, media engine) in
# lib/korvane/, found through the executable's RUNPATH ($ORIGIN/../lib/korvane) and theirs ($ORIGIN); the desktop
# entry and the icon. Pictures, pages, fonts and translations are embedded in the core library. The package's
# version is the program's own (AppInfo's built-in version), so an installed package and the update check agree.

set(korvane_private_libdir lib/korvane)
set_target_properties(korvane PROPERTIES INSTALL_RPATH "$ORIGIN/../${korvane_private_libdir}")
set_target_properties(korvane_core qcef brelvox_x86_64 PROPERTIES INSTALL_RPATH "$ORIGIN")
# The build folder lays them out the same way (bin/ and lib/korvane/) and links them with these RUNPATHs as they are,
# so that installing copies them unchanged. Otherwise CMake links the build folder's copies with a RUNPATH padded with
# empty entries, room for rewriting it on install, and the loader reads an empty entry as the current folder.
set_target_properties(korvane_core qcef brelvox_x86_64 PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${korvane_private_libdir})
set_target_properties(korvane korvane_core qcef brelvox_x86_64 PROPERTIES BUILD_WITH_INSTALL_RPATH ON)

install(TARGETS korvane RUNTIME DESTINATION bin)
install(TARGETS korvane_core qcef brelvox_x86_64 LIBRARY DESTINATION ${korvane_private_libdir} NAMELINK_SKIP)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane.desktop DESTINATION share/applications)
# The product logo as drawn for the program (resources/image/images.txt: 64 px at twice the size).
install(FILES ${PROJECT_BINARY_DIR}/src/image/logo/${KORVANE_PRODUCT_KEY}/logo_2x.png
        DESTINATION share/icons/hicolor/128x128/apps RENAME korvane.png)

file(STRINGS ${PROJECT_SOURCE_DIR}/src/config/AppInfo.h korvane_version_line REGEX "m_appVersion = QStringLiteral")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" korvane_app_version "${korvane_version_line}")
if(NOT korvane_app_version)
    message(FATAL_ERROR "No built-in version found in src/config/AppInfo.h")
endif()

# The package's documentation, as Debian requires it of every package: the copyright file, and the changelog of this
# (native) package, compressed without a name or time stamp so that a rebuild gives the same bytes.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/korvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME korvane)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz RESULT_VARIABLE korvane_changelog_gzip)
if(NOT korvane_changelog_gzip EQUAL 0)
    message(FATAL_ERROR "gzip could not compress the package's changelog")
endif()
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/korvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${korvane_app_version})
set(CPACK_PACKAGE_VENDOR "Korvane")
set(CPACK_PACKAGE_CONTACT "Korvane <support@korvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find and download video, audio and images, and play the downloaded music")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvane finds video, audio and images on video, music and social sites and
downloads them: paste a link, search a site from inside the program, or browse
it in the built-in browser. The downloads are kept in a local library, sorted
into music and video folders, and the downloaded music plays in the program's
own player.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The libraries the program links (readelf's NEEDED entries, as Debian names them), and what it loads or runs besides
# them: the SQLite driver, the picture plugins, audio playback, the tag and merge tool, and a font with the Chinese,
# Japanese and Korean characters of the language menu. Written out rather than found
# by dpkg-shlibdeps, which would make the `file` tool a build requirement.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt5core5a (>= 5.15), libqt5gui5, libqt5widgets5, libqt5network5, libqt5sql5, \
libqt5sql5-sqlite, libqt5multimedia5, libqt5multimedia5-plugins, libqt5webenginecore5, libqt5webenginewidgets5, \
libqt5webchannel5, libqt5svg5, libqt5x11extras5, libqt5keychain1, libcurl4, libsqlite3-0, libssl3, libxcb1, \
libxcb-xfixes0, gstreamer1.0-plugins-good, ffmpeg, fonts-noto-cjk")
# The extractor program that site pages, lists and searches need; without it the program still downloads direct
# links and pages with media tags.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp")
include(CPack)
