# Installs the app as a desktop application under the prefix (/usr in the package): the program in bin,
# its web engine and HTTP modules in lib/sorvane, resources in share/sorvane/resources (where platform::Paths looks
# from the program's folder), the desktop entry, icons and AppStream metadata named by the deployment's
# bundle identifier, and the receivers' udev rule. Below, the Debian package that scripts/package builds.
file(READ ${SORVANE_SOURCE_ROOT}/resources/config/deployment.json sorvane_deployment)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SORVANE_SOURCE_ROOT}/resources/config/deployment.json)
string(JSON SORVANE_DESKTOP_ID GET "${sorvane_deployment}" bundleIdentifier)
string(JSON SORVANE_VERSION GET "${sorvane_deployment}" shortVersion)
set(desktop ${SORVANE_SOURCE_ROOT}/resources/desktop)

install(TARGETS sorvane RUNTIME DESTINATION bin)
install(TARGETS sorvane_webengine sorvane_http_curl LIBRARY DESTINATION lib/sorvane)
install(DIRECTORY ${SORVANE_SOURCE_ROOT}/resources/ DESTINATION share/sorvane/resources
        PATTERN udev EXCLUDE PATTERN desktop EXCLUDE)
# udev reads /usr/lib/udev/rules.d as well as /lib/udev/rules.d on a merged-/usr system.
install(FILES ${SORVANE_SOURCE_ROOT}/resources/udev/70-sorvane-receivers.rules DESTINATION lib/udev/rules.d)
install(FILES ${desktop}/${SORVANE_DESKTOP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${SORVANE_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
  install(FILES ${desktop}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${SORVANE_DESKTOP_ID}.png)
endforeach()

# The manual page, and the copyright and changelog Debian wants in the package's doc folder; compressed
# without a time stamp, as Debian keeps them.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
foreach(page changelog sorvane.1)
  execute_process(COMMAND gzip -9nc ${SORVANE_SOURCE_ROOT}/packaging/${page}
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SORVANE_SOURCE_ROOT}/packaging/${page})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/sorvane.1.gz DESTINATION share/man/man1)
install(FILES ${SORVANE_SOURCE_ROOT}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/sorvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvane)
set(CPACK_PACKAGE_VERSION ${SORVANE_VERSION})
set(CPACK_PACKAGE_VENDOR Sorvane)
set(CPACK_PACKAGE_CONTACT "Sorvane <support@sorvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion app of the Sorvane AI voice mouse")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.sorvane.com)
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Sits in the system tray and turns the mouse's voice key into typed text\n"
       "through a cloud recogniser; also voice commands, translation, presentation-\n"
       "pointer effects and the mouse's key, DPI and lighting settings, over its\n"
       "USB receiver or Bluetooth LE.")
# The libraries the program and its module link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own maintainer scripts only: the receivers' rule read again at installation and removal.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${SORVANE_SOURCE_ROOT}/packaging/postinst
                                      ${SORVANE_SOURCE_ROOT}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
