# SPDX-License-Identifier: GPL-3.0-or-later
# Reads install-folder.txt, the one list of what the Windows install folder holds.
#
#   kelora_read_install_folder(<places> <kinds> <origins>) sets three lists of the same length:
#     the file's place in the folder (kelora.exe), where it comes from (target: a target of this
#     project) and what it comes from (the target's name).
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
        if(NOT line MATCHES "^([A-Za-z0-9_./+-]+)[ \t]+(target)[ \t]+([A-Za-z0-9_]+)[ \t]*$")
            message(FATAL_ERROR "${list_file}: not a line of the list: ${line}")
        endif()
        list(APPEND places ${CMAKE_MATCH_1})
        list(APPEND kinds ${CMAKE_MATCH_2})
        list(APPEND origins ${CMAKE_MATCH_3})
    endforeach()
    set(${places_out} ${places} PARENT_SCOPE)
    set(${kinds_out} ${kinds} PARENT_SCOPE)
    set(${origins_out} ${origins} PARENT_SCOPE)
endfunction()
