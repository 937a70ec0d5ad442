# One static library per area: src/<area>/**/*.cpp -> vorna_<area>.
function(vorna_area name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _src CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.qrc")
    list(FILTER _src INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT _src)
        # An area with no code yet still links; it becomes a real library with its first source.
        add_library(vorna_${name} INTERFACE)
        target_include_directories(vorna_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(vorna_${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    file(GLOB_RECURSE _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
    add_library(vorna_${name} STATIC ${_src} ${_headers})
    target_include_directories(vorna_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(vorna_${name} PUBLIC ${ARG_DEPS})
    vorna_warnings(vorna_${name})
endfunction()

function(vorna_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

# Every tests/<area>/tst_*.cpp becomes one Qt Test executable run by CTest offscreen.
# All test executables are made in tests/ itself so that they can share one precompiled header.
function(vorna_tests area)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/tst_*.cpp")
    foreach(_file ${_tests})
        get_filename_component(_name ${_file} NAME_WE)
        add_executable(${_name} ${_file})
        target_link_libraries(${_name} PRIVATE ${ARG_LIBS} vorna_testsupport Qt6::Test)
        vorna_warnings(${_name})
        target_precompile_headers(${_name} REUSE_FROM vorna_test_pch)
        add_test(NAME ${area}/${_name} COMMAND ${_name})
        set_tests_properties(${area}/${_name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORNA_TEST=1"
            TIMEOUT 120)
    endforeach()
endfunction()

function(vorna_pch_for target)
    get_target_property(_type ${target} TYPE)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
        target_precompile_headers(${target} REUSE_FROM vorna_pch)
    endif()
endfunction()

function(vorna_area_links area)
    get_target_property(_type vorna_${area} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(vorna_${area} INTERFACE ${ARGN})
    else()
        target_link_libraries(vorna_${area} PUBLIC ${ARGN})
    endif()
endfunction()
