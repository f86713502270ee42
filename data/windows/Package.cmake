# What the Windows installer carries beyond the common install rules: the
# program's icon, the Qt and MinGW libraries and plugins the programs load,
# Qt's Portuguese texts, and the NSIS installer itself (per-user unless run
# elevated, a Start-menu entry, ".pck" opened by the program).
set(QOV_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The icon, from the pictures rendered from the drawing, inside the executable.
find_program(ICOTOOL icotool REQUIRED)
set(QOV_ICO ${CMAKE_BINARY_DIR}/data/qovinfc.ico)
set(QOV_ICO_PICTURES)
foreach(size 16 24 32 48 64 256)
    list(APPEND QOV_ICO_PICTURES ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/qovinfc.png)
endforeach()
add_custom_command(OUTPUT ${QOV_ICO}
    COMMAND ${ICOTOOL} --create --output=${QOV_ICO} ${QOV_ICO_PICTURES}
    DEPENDS ${QOV_ICO_PICTURES}
    COMMENT "Writing the Windows icon")
configure_file(${QOV_WINDOWS_DIR}/qovinfc.rc.in ${CMAKE_BINARY_DIR}/data/qovinfc.rc @ONLY)
target_sources(qovinfc PRIVATE ${CMAKE_BINARY_DIR}/data/qovinfc.rc)
add_custom_target(windows_icon DEPENDS ${QOV_ICO})
add_dependencies(qovinfc windows_icon)
# A window program, not a console one.
set_target_properties(qovinfc PROPERTIES WIN32_EXECUTABLE ON)

# Libraries beside the executables, where Windows looks first; the threads
# runtime is the mended one in QOV_WINDOWS_RUNTIME (scripts/windows/winpthreads.sh).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE QOV_STDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(QOV_COMPILER_RUNTIME ${QOV_STDCXX_DLL} DIRECTORY)
set(QOV_RUNTIME_DLLS)
foreach(dll libstdc++-6 libgcc_s_seh-1 libwinpthread-1 zlib1 libzip libsqlcipher-0 libcrypto-3-x64)
    find_file(QOV_DLL_${dll} ${dll}.dll PATHS ${QOV_WINDOWS_RUNTIME} ${QOV_COMPILER_RUNTIME} ${CMAKE_FIND_ROOT_PATH}
              PATH_SUFFIXES bin lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND QOV_RUNTIME_DLLS ${QOV_DLL_${dll}})
endforeach()
install(FILES ${QOV_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(module Core Gui Widgets PrintSupport Network)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
# The windows platform for the window, the offscreen one for the command
# line's pages (without it Qt stops with a box nobody answers).
foreach(plugin platforms|QWindowsIntegrationPlugin platforms|QOffscreenIntegrationPlugin
        styles|QWindowsVistaStylePlugin tls|QSchannelBackendPlugin
        imageformats|QICOPlugin imageformats|QJpegPlugin imageformats|QGifPlugin)
    string(REPLACE "|" ";" plugin "${plugin}")
    list(GET plugin 0 folder)
    list(GET plugin 1 target)
    install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()
# Qt looks for its texts in "translations" beside the folder of its libraries.
find_file(QOV_QT_PORTUGUESE qtbase_pt_BR.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QOV_QT_PORTUGUESE} DESTINATION translations)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME qovinfc-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY qovinfc)
set(CPACK_NSIS_DISPLAY_NAME "Morvandia de Comércio ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${QOV_ICO})
set(CPACK_NSIS_MUI_UNIICON ${QOV_ICO})
# Our own template: CMake's asks for administrator rights.
list(PREPEND CMAKE_MODULE_PATH ${QOV_WINDOWS_DIR})
