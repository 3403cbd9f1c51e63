# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the users' release notes (release-notes.xml), the project's one list of releases.
#
#   kelora_read_release_notes(<file>) sets, in the caller's scope:
#     KELORA_RELEASE_DATE       the newest release's date, YYYY-MM-DD
#     KELORA_SOURCE_DATE_EPOCH  the start of that day (UTC), in seconds since 1970: the time
#                               that every file of the Windows setup and zip bears
#     KELORA_APPSTREAM_RELEASES the notes' <release> elements, for the AppStream metadata
# and stops the configuration when the newest release is not the project's version.
function(kelora_read_release_notes file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} notes)
    if(NOT notes MATCHES "<release version=\"([^\"]+)\" date=\"(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))\">")
        message(FATAL_ERROR "${file} holds no <release version=\"...\" date=\"YYYY-MM-DD\">")
    endif()
    set(newest ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    # The numbers without their leading zeros, which math() would misread.
    set(names year month day)
    set(values ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})
    foreach(name value IN ZIP_LISTS names values)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${name} "${value}")
    endforeach()
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${file}: the newest release is ${newest}, the project is at "
                            "${PROJECT_VERSION}: write the notes of the new version")
    endif()
    # Days since 1970-01-01 of a Gregorian date, counting years from 1 March so that the leap
    # day comes last.
    if(month LESS 3)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
                    + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR epoch "${days} * 86400")
    # The elements alone, indented as the metainfo's <releases> holds them.
    string(REGEX REPLACE "<!--.*-->[ \n]*" "" releases "${notes}")
    string(STRIP "${releases}" releases)
    string(REPLACE "\n" "\n    " releases "${releases}")
    set(KELORA_RELEASE_DATE ${date} PARENT_SCOPE)
    set(KELORA_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
    set(KELORA_APPSTREAM_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
