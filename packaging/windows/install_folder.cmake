# SPDX-License-Identifier: GPL-3.0-or-later
# Reads install-folder.txt, the one list of what the Windows install folder holds.
#
#   kelora_read_install_folder(<places> <kinds> <origins>) sets three lists of the same length:
#     the file's place in the folder (platforms/qwindows.dll), where it comes from (target, qt
#     or compiler) and what it comes from (the target's name; empty for the compiler's runtime).
function(kelora_read_install_folder places_out kinds_out origins_out)
    set(list_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install-folder.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} lines)
    set(places)
    set(kinds)
    set(origins)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
            continue()
        endif()
        if(NOT line MATCHES "^([A-Za-z0-9_./+-]+)[ \t]+(target|qt|compiler)[ \t]*([A-Za-z0-9_:]*)[ \t]*$")
            message(FATAL_ERROR "${list_file}: not a line of the list: ${line}")
        endif()
        list(APPEND places ${CMAKE_MATCH_1})
        list(APPEND kinds ${CMAKE_MATCH_2})
        if(CMAKE_MATCH_3 STREQUAL "")
            list(APPEND origins "-")
        else()
            list(APPEND origins ${CMAKE_MATCH_3})
        endif()
    endforeach()
    set(${places_out} ${places} PARENT_SCOPE)
    set(${kinds_out} ${kinds} PARENT_SCOPE)
    set(${origins_out} ${origins} PARENT_SCOPE)
endfunction()

# The full path of one of the compiler's runtime DLLs.
function(kelora_compiler_dll name out)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where its ${name} is")
    endif()
    file(REAL_PATH "${path}" path)
    set(${out} ${path} PARENT_SCOPE)
endfunction()
