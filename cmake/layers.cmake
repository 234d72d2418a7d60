set(COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(NAME FOLDER...) makes one library of the folders' sources, leaving out any main.cpp.
#
# The layer's include directory holds links to its own folders and nothing else, so a file can only include from
# the layers that its library links to.
function(add_layer name)
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    set(sources)
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder FILENAME leaf)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${leaf} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
