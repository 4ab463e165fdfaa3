# What an install adds around the program's own files (the executable, the sound module, the help
# file and the shipped categories install with their targets): the desktop entry, the AppStream
# metadata, the launcher's icons, the man page and the Debian documentation; and the Debian
# package that `cpack -G DEB` makes from the same install.
set(desktop_src ${PROJECT_SOURCE_DIR}/resources/desktop)
set(generated ${CMAKE_BINARY_DIR}/install-files)

configure_file(${desktop_src}/gallowby.desktop.in ${generated}/${GALLOWBY_APP_ID}.desktop @ONLY)
configure_file(${desktop_src}/gallowby.metainfo.xml.in
    ${generated}/${GALLOWBY_APP_ID}.metainfo.xml @ONLY)
# The metadata's screenshots, made anew from the build's window (not part of `all`: it needs an X
# server of its own and a window manager, see tools/appstream-shots.sh).
add_custom_target(gallowby_screenshots
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/appstream-shots.sh $<TARGET_FILE_DIR:gallowby>
        ${desktop_src}/screenshots
    DEPENDS gallowby gallowby_program_files VERBATIM)
# The man page names the folders as a system-wide install has them.
set(GALLOWBY_MAN_DATADIR /usr/${GALLOWBY_INSTALL_DATADIR})
set(GALLOWBY_MAN_MODULEDIR /usr/${GALLOWBY_INSTALL_MODULEDIR})
set(GALLOWBY_MAN_DATE "2026-12-16")
configure_file(${desktop_src}/gallowby.6.in ${generated}/gallowby.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${generated}/changelog @ONLY)

# Manual pages and changelogs are installed compressed, without a time stamp (gzip -n), so that
# two builds give the same bytes.
find_program(GALLOWBY_GZIP gzip REQUIRED)
set(compressed)
foreach(name gallowby.6 changelog)
    add_custom_command(OUTPUT ${generated}/${name}.gz
        COMMAND ${GALLOWBY_GZIP} -9 -n -c ${generated}/${name} > ${generated}/${name}.gz
        DEPENDS ${generated}/${name} VERBATIM)
    list(APPEND compressed ${generated}/${name}.gz)
endforeach()
add_custom_target(gallowby_install_files ALL DEPENDS ${compressed})

install(FILES ${generated}/${GALLOWBY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${generated}/${GALLOWBY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${generated}/gallowby.6.gz DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${generated}/changelog.gz
    DESTINATION share/doc/gallowby)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/media/icons/${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${GALLOWBY_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/media/icons/scalable.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME ${GALLOWBY_APP_ID}.svg)

# The Debian package: gallowby_<version>_<arch>.deb, laid out as an install to /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gallowby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Gallowby developers <games@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing gallows game")
set(CPACK_PACKAGE_DESCRIPTION "Gallowby is a single-player word-guessing game for the desktop. The computer
draws a hidden phrase from categories such as Animals, Movies or Places; pick
letters to uncover it and score points, or solve the rest in one go.

The categories are yours to edit: add, rename and delete them, write your own
puzzles and choose which take part in play. Every change is saved at once in
your own category folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GALLOWBY_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the libraries of the executable and of the sound module. What no link
# shows: the metric twin of Times New Roman that the windows are laid out with. The Qt plugins in
# use come with the linked libraries' packages: the GIF reader of the win clip and the window
# system's platform plugin with libqt6gui6; the sound goes to PulseAudio (or PipeWire's
# PulseAudio service) through libpulse0, which the sound module links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's Wayland platform plugin: without it a Wayland session runs the game through Xwayland, or,
# with no X server, not at all. Qt's own translations: without them the standard buttons of the
# message boxes (Yes, No, Cancel, Close) stay English in a translated game. Recommended, not
# required: X11 desktops do without the one, English players without the other.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
