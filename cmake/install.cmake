# cmake --install gives bin/brendavor, which finds its assets under ../share/brendavor, and a desktop entry.

set(ICON ${PROJECT_BINARY_DIR}/brendavor.png)
add_executable(paint_icon tools/paint_icon/main.cpp)
target_link_libraries(paint_icon PRIVATE content)
add_custom_command(TARGET brendavor POST_BUILD COMMAND paint_icon ${ICON} BYPRODUCTS ${ICON})

install(TARGETS brendavor DESTINATION bin)
install(DIRECTORY data ${ASSETS}/fonts ${ASSETS}/flags DESTINATION share/brendavor)
install(FILES ${ICON} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES cmake/brendavor.desktop DESTINATION share/applications)
