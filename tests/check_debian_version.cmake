# SPDX-License-Identifier: GPL-3.0-or-later
# debian/changelog's newest entry is for the project's version: an archive's epoch, Debian
# revision and repacking suffix (+ds, +dfsg) aside, "1:2.0.0+ds-1" is for 2.0.0.
#
#   cmake -D changelog=FILE -D version=X.Y.Z -P check_debian_version.cmake
file(STRINGS ${changelog} first LIMIT_COUNT 1)
if(NOT first MATCHES "^kelora \\(([0-9]+:)?([0-9][0-9.]*)[^)]*-[^)-]+\\) ")
    message(FATAL_ERROR "${changelog}: the first line is no entry of kelora: ${first}")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL version)
    message(FATAL_ERROR "${changelog}'s newest entry is for ${CMAKE_MATCH_2}, the project is at "
                        "${version}: add an entry for the new version")
endif()
message(STATUS "debian/changelog's newest entry is for ${version}")
