# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian release the package is built for. Each release gets its own package, built there
# against its own libraries and told apart by its version, "2.0.0-1~deb12" and "2.0.0-1~deb13",
# so that a system upgraded from one release to the next moves to the next one's package.
#
#   kelora_debian_release() sets, in the caller's scope:
#     KELORA_PACKAGE_REVISION  the package's Debian revision: the changelog's, with the
#                              release's suffix ("1~deb13"); KELORA_RELEASE_SUFFIX chooses it
#                              ("" for none), else the building system's /etc/os-release does
#     KELORA_RELEASE_CODENAME  the release's code name ("trixie"), or "unstable"
#     KELORA_RELEASE_NAME      "Debian 13", "Ubuntu 24.04", ... or "" when not known

function(kelora_debian_release)
    set(id "")
    set(version_id "")
    set(version_codename "")
    if(EXISTS /etc/os-release)
        file(STRINGS /etc/os-release lines)
        foreach(line IN LISTS lines)
            if(line MATCHES "^(ID|VERSION_ID|VERSION_CODENAME)=\"?([^\"]*)\"?$")
                string(TOLOWER ${CMAKE_MATCH_1} key)
                set(${key} "${CMAKE_MATCH_2}")
            endif()
        endforeach()
    endif()
    # A release with a number: Debian's stable releases and Ubuntu's. Testing and unstable have
    # none, and their package keeps the plain revision, which sorts above every suffixed one.
    set(suffix "")
    set(name "")
    if(id STREQUAL "debian" AND version_id MATCHES "^[0-9]+$")
        set(suffix "~deb${version_id}")
        set(name "Debian ${version_id}")
    elseif(id STREQUAL "ubuntu" AND version_id MATCHES "^[0-9.]+$")
        set(suffix "~ubuntu${version_id}")
        set(name "Ubuntu ${version_id}")
    endif()
    set(KELORA_RELEASE_SUFFIX "${suffix}" CACHE STRING
        "Suffix of the package's revision for the release it is built for (~deb13)")
    set(codename "${version_codename}")
    if(codename STREQUAL "")
        set(codename unstable)
    endif()
    set(KELORA_PACKAGE_REVISION "${KELORA_DEBIAN_REVISION}${KELORA_RELEASE_SUFFIX}" PARENT_SCOPE)
    set(KELORA_RELEASE_CODENAME "${codename}" PARENT_SCOPE)
    set(KELORA_RELEASE_NAME "${name}" PARENT_SCOPE)
endfunction()
