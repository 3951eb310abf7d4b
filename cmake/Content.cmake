# The target "content" fills <build>/content, the game's read-only folder, which lies beside the programs.
set(CONTENT_SOURCE ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${CMAKE_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${CONTENT_OUTPUT}/fonts)

# Numbers and words are read as they are written, so an edit shows at the next launch without a build.
foreach(folder backend config text)
    file(CREATE_LINK ${CONTENT_SOURCE}/${folder} ${CONTENT_OUTPUT}/${folder} SYMBOLIC)
endforeach()

configure_file(/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf ${CONTENT_OUTPUT}/fonts/ COPYONLY)

# The files without which the game does not start. A lost picture or sound only costs a line on the console.
file(GLOB_RECURSE required CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE}
    ${CONTENT_SOURCE}/config/*.json ${CONTENT_SOURCE}/text/*.json)
list(APPEND required art/atlas.json fonts/RobotoSlab-Bold.otf)
list(JOIN required "\n" required)
file(CONFIGURE OUTPUT ${CONTENT_OUTPUT}/required.txt CONTENT "${required}")

add_custom_target(content ALL)
file(GLOB BAKERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/*.py)
foreach(kind art audio)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/tools/bake/${kind}.py)
        continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CONTENT_SOURCE}/${kind}/*)
    add_custom_command(OUTPUT ${kind}.baked
        COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/${kind}.py ${CONTENT_SOURCE}/${kind} ${CONTENT_OUTPUT}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.baked
        DEPENDS ${sources} ${BAKERS}
        COMMENT "Baking ${kind}")
    add_custom_target(bake_${kind} DEPENDS ${kind}.baked)
    add_dependencies(content bake_${kind})
endforeach()
