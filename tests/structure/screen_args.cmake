# Builds the right and the wrong opening of screen_args.cpp in the build tree BUILD_DIR: the right
# one must compile, the wrong one must fail with the compiler naming the call.
foreach(_case right wrong)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "screenArgs_${_case}"
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
    if(_case STREQUAL "right" AND NOT _rc EQUAL 0)
        message(FATAL_ERROR "the right arguments do not compile:\n${_out}")
    endif()
endforeach()
if(_rc EQUAL 0)
    message(FATAL_ERROR "a screen opened with another screen's arguments compiled")
endif()
if(NOT _out MATCHES "screen_args\\.cpp:[0-9]+:[0-9:]* error: no matching function for call to [^\n]*build")
    message(FATAL_ERROR "the wrong arguments failed, but not at the call:\n${_out}")
endif()
message(STATUS "screen_args.cpp: the wrong arguments are refused:\n${_out}")
