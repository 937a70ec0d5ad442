# Install rules, the Windows deployment of the Qt runtime and the installers.
#
#   cmake --install <build> --prefix <dir>   stages the client with the licences of what it bundles
#   cpack --config <build>/CPackConfig.cmake  builds the installers (ZIP and NSIS on Windows, TGZ elsewhere)
#
# The sample service and the tests are never installed.
include(GNUInstallDirs)

if(WIN32)
    set(VORNA_LICENSE_DIR "licenses")
else()
    set(VORNA_LICENSE_DIR "${CMAKE_INSTALL_DATADIR}/doc/vorna")
endif()

install(TARGETS vorna
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    BUNDLE DESTINATION .)
install(TARGETS vorna_video vorna_pdfview vorna_charts vorna_net vorna_keychain LIBRARY DESTINATION "${VORNA_MODULE_DIR}")

# Pictures and fonts are compiled into the client; what ships beside it are the licences of the
# bundled sets, kept next to them under assets/ (one folder per set).
file(GLOB_RECURSE VORNA_LICENSE_FILES CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/assets/*LICENSE*" "${PROJECT_SOURCE_DIR}/assets/*COPYING*")
set(VORNA_STAGED_LICENSES "")
foreach(_licence IN LISTS VORNA_LICENSE_FILES)
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/assets" "${_licence}")
    get_filename_component(_dir "${_rel}" DIRECTORY)
    install(FILES "${_licence}" DESTINATION "${VORNA_LICENSE_DIR}/${_dir}")
    list(APPEND VORNA_STAGED_LICENSES "${VORNA_LICENSE_DIR}/${_rel}")
endforeach()

if(WIN32)
    # windeployqt puts the Qt libraries and the plugins the client and its modules load
    # (platform, styles, image formats, TLS backends, multimedia, PDF, charts) beside them and writes qt.conf.
    set(VORNA_DEPLOY_SCRIPT "${CMAKE_CURRENT_BINARY_DIR}/deploy_vorna_$<CONFIG>.cmake")
    file(GENERATE OUTPUT "${VORNA_DEPLOY_SCRIPT}" CONTENT "
include(\"${QT_DEPLOY_SUPPORT}\")
qt6_deploy_runtime_dependencies(
    EXECUTABLE \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna>
    ADDITIONAL_MODULES \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna_video>
        \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna_pdfview>
        \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna_charts>
        \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna_net>
        \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:vorna_keychain>
    GENERATE_QT_CONF
)
# The icons are drawn through Qt's svg image format plugin, loaded at the first icon drawn; no
# program links Qt Svg, and windeployqt takes a module's plugins along only for the modules the
# programs link: the plugin and Qt Svg go beside the others here.
file(INSTALL \"$<TARGET_FILE:Qt6::Svg>\" DESTINATION \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_BIN_DIR}\")
file(INSTALL \"$<TARGET_FILE:Qt6::QSvgPlugin>\"
    DESTINATION \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_PLUGINS_DIR}/imageformats\")")
    install(SCRIPT "${VORNA_DEPLOY_SCRIPT}")
    # QtKeychain is not a Qt module, so windeployqt does not know it.
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6Keychain::Qt6Keychain
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    include(InstallRequiredSystemLibraries)
endif()

set(CPACK_PACKAGE_NAME "Vorna")
set(CPACK_PACKAGE_VENDOR "Vorna")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client of the Vorna weaving management service")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vorna")
set(CPACK_PACKAGE_EXECUTABLES "vorna" "Vorna")
set(CPACK_PACKAGE_FILE_NAME "Vorna-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git/")
if(WIN32)
    set(CPACK_GENERATOR "ZIP;NSIS")
    set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/app/vorna.ico")
    set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/app/vorna.ico")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\vorna.exe")
    set(CPACK_NSIS_DISPLAY_NAME "Vorna")
    set(CPACK_NSIS_PACKAGE_NAME "Vorna ${PROJECT_VERSION}")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
else()
    set(CPACK_GENERATOR "TGZ")
endif()
include(CPack)
