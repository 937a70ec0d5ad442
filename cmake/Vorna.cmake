# Build speed. A precompiled header is read whole by every compile: with GCC the .gch of the Qt
# module headers cost more to load than parsing the few headers a file includes, so it is off by
# default. VORNA_PCH turns on a small one of the headers most files include.
option(VORNA_PCH "Precompile the most used Qt headers" OFF)
set(VORNA_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QPointer> <QtCore/QTimer>
    <QtCore/QJsonObject> <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QLineEdit> <QtWidgets/QBoxLayout>
    <functional> <memory>)

# The faster linkers, when installed (scripts/deps.sh installs lld).
if(NOT MSVC AND NOT CMAKE_LINKER_TYPE)
    find_program(VORNA_LLD ld.lld)
    if(VORNA_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Optimised builds: every function and object in a section of its own, so that the linker drops
# what nothing calls and keeps the start-up code (static initialisers, .text.startup) and the code
# the compiler marks cold (.text.unlikely) each in one place, instead of one piece of each in every
# object's code. Run once at start, those pieces would otherwise bring a page of the program's code
# in beside each of them: about 2.5 MB of the client's resident memory. The linker options are
# used where the linker has them (GNU ld's default script already keeps such code together; lld
# does with -z keep-text-section-prefix); Debug builds keep the quicker plain link.
if(NOT MSVC)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffunction-sections;-fdata-sections>")
    include(CheckLinkerFlag)
    set(CMAKE_REQUIRED_FLAGS "-Wl,--fatal-warnings")
    if(VORNA_LLD)
        string(APPEND CMAKE_REQUIRED_FLAGS " -fuse-ld=lld")
    endif()
    set(_vorna_release_link)
    # lld also places the functions start-up runs (cmake/startup-order.txt, written by
    # scripts/startup-order) side by side at the front of the code: the pages start-up brings in
    # then hold start-up code only (about 1 MB less resident memory at the dashboard). Names the
    # program no longer has are skipped without a word.
    set(VORNA_STARTUP_ORDER "${PROJECT_SOURCE_DIR}/cmake/startup-order.txt")
    foreach(_flag --gc-sections -z,keep-text-section-prefix
            "--symbol-ordering-file=${VORNA_STARTUP_ORDER},--no-warn-symbol-ordering")
        string(REGEX REPLACE "=.*" "" _name "${_flag}")
        string(MAKE_C_IDENTIFIER "VORNA_LINKER_HAS${_name}" _var)
        check_linker_flag(CXX "LINKER:${_flag}" ${_var})
        if(${_var})
            list(APPEND _vorna_release_link "LINKER:${_flag}")
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_FLAGS)
    if(_vorna_release_link)
        add_link_options("$<$<NOT:$<CONFIG:Debug>>:${_vorna_release_link}>")
    endif()
endif()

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
        if(VORNA_PCH)
            target_precompile_headers(${_name} REUSE_FROM vorna_test_pch)
        endif()
        add_test(NAME ${area}/${_name} COMMAND ${_name})
        set_tests_properties(${area}/${_name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORNA_TEST=1")
        vorna_test_timeout(120 ${area}/${_name})
    endforeach()
endfunction()

# A slower build (the sanitized one) lengthens every test's time limit by this factor.
set(VORNA_TEST_TIME_FACTOR 1 CACHE STRING "Factor on every test's time limit")

# Gives the tests a time limit of `seconds`, times VORNA_TEST_TIME_FACTOR.
function(vorna_test_timeout seconds)
    math(EXPR _limit "${seconds} * ${VORNA_TEST_TIME_FACTOR}")
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${_limit})
    # Qt Test's own limit on one test function, all its data rows together (300 s unless told),
    # is the same: a long table of gallery shots runs until CTest's limit, not a fixed 300 s.
    math(EXPR _ms "${_limit} * 1000")
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${_ms}")
endfunction()

function(vorna_pch_for target)
    get_target_property(_type ${target} TYPE)
    if(VORNA_PCH AND NOT _type STREQUAL "INTERFACE_LIBRARY")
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
