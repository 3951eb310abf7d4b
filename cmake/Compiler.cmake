set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose; g++ 12 sees overlaps in std::string that are not.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-subobject-linkage)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

set(CINDERVALE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(CINDERVALE_SANITIZE)
    add_compile_options(-fsanitize=${CINDERVALE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CINDERVALE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives: relinking after one edit does not copy every object file.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# Of our own headers, only those that nearly every file includes anyway.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <platform/scene/SceneObject.h> <platform/scene/Service.h> <platform/storage/Json.h> ${ARGN})
endfunction()

# Most of a small file's compile time goes into its headers, so the files of a folder are compiled a few at a time.
# Names in their unnamed namespaces must therefore differ. Turn this off to compile each file alone.
option(CINDERVALE_BUNDLE "Compile the files of a folder in bundles" ON)

# Replaces the sources in the list, which lie under the include folder `root`, with bundles that include them.
function(bundle_sources list root)
    if(NOT CINDERVALE_BUNDLE)
        return()
    endif()
    set(bundles)
    foreach(source ${${list}})
        file(RELATIVE_PATH path ${root} ${source})
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${list}_${folder}" group)
        list(APPEND ${group}_files ${path})
        list(LENGTH ${group}_files count)
        math(EXPR number "(${count} - 1) / 8")
        list(APPEND bundles ${group}_${number})
        string(APPEND ${group}_${number}_text "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES bundles)
    set(files)
    foreach(bundle ${bundles})
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/bundles/${bundle}.cpp CONTENT "${${bundle}_text}")
        list(APPEND files ${CMAKE_BINARY_DIR}/bundles/${bundle}.cpp)
    endforeach()
    set(${list} ${files} PARENT_SCOPE)
endfunction()
