# SPDX-License-Identifier: GPL-3.0-or-later
# Reads debian/changelog, the project's one list of releases: the package's revision, the
# newest release's date, and every release as AppStream <release> elements.
#
#   kelora_read_changelog(<file>) sets, in the caller's scope:
#     KELORA_DEBIAN_REVISION    the Debian revision of the newest entry ("1" of "2.0.0-1")
#     KELORA_RELEASE_DATE       the newest entry's date, YYYY-MM-DD
#     KELORA_SOURCE_DATE_EPOCH  the newest entry's time, in seconds since 1970 (UTC)
#     KELORA_APPSTREAM_RELEASES <release> elements, newest first, one per upstream version,
#                               with the date and notes of that version's first entry
# and stops the configuration when the newest entry is not for PROJECT_VERSION.

# "Sun, 13 Dec 2026 09:00:00 +0530" -> "2026-12-13"
function(kelora_changelog_date rfc2822 out)
    if(NOT rfc2822 MATCHES "^[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "debian/changelog: not a date: ${rfc2822}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    if(month LESS 10)
        set(month 0${month})
    endif()
    if(day LESS 10)
        set(day 0${day})
    endif()
    set(${out} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# "Sun, 13 Dec 2026 09:00:00 +0530" -> 1797132600, its instant in seconds since 1970-01-01 UTC
function(kelora_changelog_epoch rfc2822 out)
    if(NOT rfc2822 MATCHES "^[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "debian/changelog: not a date with a time and a zone: ${rfc2822}")
    endif()
    set(month_name ${CMAKE_MATCH_2})
    set(sign ${CMAKE_MATCH_7})
    # The numbers without their leading zeros, which math() would misread. (Each regex
    # replacement clears CMAKE_MATCH_<n>, so they are all taken first.)
    set(names day year hour minute second zone_hours zone_minutes)
    set(values ${CMAKE_MATCH_1} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}
               ${CMAKE_MATCH_8} ${CMAKE_MATCH_9})
    foreach(name value IN ZIP_LISTS names values)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${name} "${value}")
    endforeach()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} month)
    if(month LESS 0)
        message(FATAL_ERROR "debian/changelog: not a month: ${month_name}")
    endif()
    # Days since 1970-01-01 of a Gregorian date, counting years from 1 March so that the leap
    # day comes last.
    if(month LESS 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 10")
    else()
        math(EXPR month "${month} - 2")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
                    + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second}
                     - (${sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

function(kelora_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(kelora_read_changelog file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(releases "")
    set(pending "")
    set(pending_version "")
    set(version "")
    # The notes are gathered as XML text, not as a CMake list: they hold semicolons.
    set(items "")
    set(item "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^kelora \\(([^-)]+)-([^)]+)\\) ")
            set(version ${CMAKE_MATCH_1})
            if(NOT DEFINED newest)
                set(newest ${version})
                set(revision ${CMAKE_MATCH_2})
            endif()
        elseif(line MATCHES "^  \\* (.*)")
            set(text "${CMAKE_MATCH_1}")
            if(NOT item STREQUAL "")
                kelora_xml_escape("${item}" item)
                string(APPEND items "          <li>${item}</li>\n")
            endif()
            set(item "${text}")
        elseif(line MATCHES "^    (.*)")
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- .*>  (.*)$")
            set(stamp "${CMAKE_MATCH_1}")
            kelora_changelog_date("${stamp}" date)
            if(NOT DEFINED newest_date)
                set(newest_date ${date})
                kelora_changelog_epoch("${stamp}" newest_epoch)
            endif()
            if(NOT item STREQUAL "")
                kelora_xml_escape("${item}" item)
                string(APPEND items "          <li>${item}</li>\n")
            endif()
            # Later Debian revisions of a version come before its first entry, which is the
            # release itself: that one's date and notes are kept.
            if(version STREQUAL pending_version)
                set(pending "")
            endif()
            string(APPEND releases "${pending}")
            set(pending_version ${version})
            string(CONCAT pending "    <release version=\"${version}\" date=\"${date}\">\n"
                   "      <description>\n        <ul>\n${items}"
                   "        </ul>\n      </description>\n    </release>\n")
            set(items "")
            set(item "")
        endif()
    endforeach()
    string(APPEND releases "${pending}")
    if(NOT DEFINED newest OR NOT DEFINED newest_date)
        message(FATAL_ERROR "${file} holds no complete kelora entry")
    endif()
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "debian/changelog's newest entry is for ${newest}, the project is "
                            "at ${PROJECT_VERSION}: add an entry for the new version")
    endif()
    set(KELORA_DEBIAN_REVISION ${revision} PARENT_SCOPE)
    set(KELORA_RELEASE_DATE ${newest_date} PARENT_SCOPE)
    set(KELORA_SOURCE_DATE_EPOCH ${newest_epoch} PARENT_SCOPE)
    string(STRIP "${releases}" releases)
    set(KELORA_APPSTREAM_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
