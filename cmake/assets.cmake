# Gathers what the game reads at run time in <build>/assets: our own data, and the fonts and flags of the system's
# packages. Set the cache variables by hand where those packages keep their files elsewhere.

find_file(MAIN_FONT RobotoCondensed-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted REQUIRED)
find_file(FALLBACK_FONT DroidSansFallbackFull.ttf PATHS /usr/share/fonts/truetype/droid REQUIRED)
find_path(FLAGS_FOLDER br.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)

set(ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS}/fonts)
file(COPY_FILE ${MAIN_FONT} ${ASSETS}/fonts/main.ttf ONLY_IF_DIFFERENT)
file(COPY_FILE ${FALLBACK_FONT} ${ASSETS}/fonts/fallback.ttf ONLY_IF_DIFFERENT)
file(COPY ${FLAGS_FOLDER}/ DESTINATION ${ASSETS}/flags FILES_MATCHING PATTERN "*.png")
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${ASSETS}/data SYMBOLIC)
