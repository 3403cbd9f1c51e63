# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Windows install folder: stages it with a stripped `cmake --install`, checks it against
# install-folder.txt, signs its programs when given a certificate, lists its files for the
# installer and the uninstaller, runs makensis and zips the same folder, then prints the sizes.
#
#   cmake -D arguments=<build>/packaging/windows/pack-arguments.cmake [-D NAME=VALUE...] -P pack.cmake
#
# pack-arguments.cmake, written by the configuration, gives every value not given with -D:
# build_dir, work, output_dir, makensis, zip_program, osslsigncode, script, languages_dir,
# sign_script, list_file, pictures_dir, icon, version, release_epoch, publisher, description.
# With -D setup_only=ON the folder staged before is packed again as a setup only, into
# output_dir: tools/windows-check.sh makes an older version so.
#
# Signing: KELORA_SIGN_PKCS12 names a PKCS#12 file (.pfx) holding the certificate and its key,
# KELORA_SIGN_PASSWORD_FILE a file holding its password (when it has one), KELORA_SIGN_TIMESTAMP_URL
# an RFC 3161 time-stamping server (optional). Without KELORA_SIGN_PKCS12 nothing is signed.
cmake_minimum_required(VERSION 3.25)
include(${arguments})
if(NOT makensis)
    message(FATAL_ERROR "makensis was not found: install Debian's nsis (tools/deps.sh windows)")
endif()

# The builder's SOURCE_DATE_EPOCH, else the start of the newest release's day.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    set(epoch ${release_epoch})
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "not a time in seconds since 1970: ${epoch}")
endif()

set(name kelora-${version})
set(setup ${output_dir}/${name}-setup.exe)
set(zip ${output_dir}/${name}-portable.zip)
file(REMOVE ${setup})

set(signing OFF)
if(DEFINED ENV{KELORA_SIGN_PKCS12} AND NOT "$ENV{KELORA_SIGN_PKCS12}" STREQUAL "")
    if(NOT osslsigncode)
        message(FATAL_ERROR "KELORA_SIGN_PKCS12 is set but osslsigncode was not found: install "
                            "Debian's osslsigncode (tools/deps.sh windows)")
    endif()
    if(NOT IS_ABSOLUTE "$ENV{KELORA_SIGN_PKCS12}" OR NOT EXISTS "$ENV{KELORA_SIGN_PKCS12}")
        message(FATAL_ERROR "KELORA_SIGN_PKCS12 names no file by its full path: $ENV{KELORA_SIGN_PKCS12}")
    endif()
    set(signing ON)
endif()
function(sign file)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                            OSSLSIGNCODE=${osslsigncode} sh ${sign_script} ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(setup_only)
    # The folder staged by the last full run, its list for the setup included.
    file(GLOB stages LIST_DIRECTORIES true ${work}/stage/kelora-*)
    list(LENGTH stages count)
    if(NOT count EQUAL 1 OR NOT EXISTS ${work}/files.nsh)
        message(FATAL_ERROR "no staged folder in ${work}/stage: build the installer target first")
    endif()
    set(stage ${stages})
else()
    set(stage ${work}/stage/${name})
    file(REMOVE_RECURSE ${work}/stage)
    file(REMOVE ${zip})
    # Stripping writes a time stamp into every program and DLL: SOURCE_DATE_EPOCH makes it the
    # release's.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                            ${CMAKE_COMMAND} --install ${build_dir} --prefix ${stage} --strip
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
    list(SORT files)
    # Exactly what install-folder.txt lists, and the licence.
    include(${CMAKE_CURRENT_LIST_DIR}/install_folder.cmake)
    kelora_read_install_folder(places kinds origins)
    list(APPEND places LICENSE.txt)
    list(SORT places)
    if(NOT files STREQUAL places)
        message(FATAL_ERROR "the staged folder holds ${files}; install-folder.txt lists ${places}")
    endif()

    # Our own programs are signed before they are packed, so that the zip holds them signed too.
    if(signing)
        foreach(file IN LISTS files)
            if(file MATCHES "\\.(exe|com)$")
                sign(${stage}/${file})
            endif()
        endforeach()
    endif()

    # The installer installs and the uninstaller deletes exactly these files, and then only the
    # folders they emptied; nothing is removed by wildcard. A file left, or one that another
    # program holds open (KeloraFilesInUse), names itself in $R9.
    set(install_lines "!macro KeloraInstallFiles\n")
    set(uninstall_lines "!macro KeloraUninstallFiles\n")
    set(in_use_lines "!macro KeloraFilesInUse\n")
    set(folders)
    set(current_folder "-")
    set(installed_bytes 0)
    foreach(file IN LISTS files)
        get_filename_component(folder ${file} DIRECTORY)
        string(REPLACE "/" "\\" windows_file "${file}")
        string(REPLACE "/" "\\" windows_folder "${folder}")
        if(NOT folder STREQUAL current_folder)
            set(current_folder ${folder})
            if(folder STREQUAL "")
                string(APPEND install_lines "    SetOutPath \"$INSTDIR\"\n")
            else()
                string(APPEND install_lines "    SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
                list(APPEND folders ${windows_folder})
            endif()
        endif()
        string(APPEND install_lines "    File \"${stage}/${file}\"\n")
        string(APPEND uninstall_lines "    Delete \"$INSTDIR\\${windows_file}\"\n"
                                      "    IfFileExists \"$INSTDIR\\${windows_file}\" 0 +2\n"
                                      "        StrCpy $R9 \"$INSTDIR\\${windows_file}\"\n")
        string(APPEND in_use_lines "    ClearErrors\n"
                                   "    FileOpen $R8 \"$INSTDIR\\${windows_file}\" a\n"
                                   "    \${If} \${Errors}\n"
                                   "    \${AndIf} \${FileExists} \"$INSTDIR\\${windows_file}\"\n"
                                   "        StrCpy $R9 \"$INSTDIR\\${windows_file}\"\n"
                                   "    \${ElseIfNot} \${Errors}\n"
                                   "        FileClose $R8\n"
                                   "    \${EndIf}\n")
        file(SIZE ${stage}/${file} bytes)
        math(EXPR installed_bytes "${installed_bytes} + ${bytes}")
    endforeach()
    # Deepest folders first.
    list(REMOVE_DUPLICATES folders)
    list(SORT folders ORDER DESCENDING)
    foreach(folder IN LISTS folders)
        string(APPEND uninstall_lines "    RMDir \"$INSTDIR\\${folder}\"\n")
    endforeach()
    file(WRITE ${work}/files.nsh
         "${install_lines}!macroend\n${uninstall_lines}!macroend\n${in_use_lines}!macroend\n")

    # Every file bears the release's time, in the setup (which installs it with that time) as in
    # the zip.
    execute_process(COMMAND find ${work}/stage -exec touch -h -d @${epoch} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

# Windows' version resource wants four numbers.
string(REPLACE "." ";" numbers "${version}")
list(LENGTH numbers count)
while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN numbers "." version4)

set(sign_defines)
if(signing)
    # makensis signs the uninstaller as it writes it into the setup, and the setup last.
    set(sign_defines "-DSIGN=env SOURCE_DATE_EPOCH=${epoch} OSSLSIGNCODE=${osslsigncode} sh ${sign_script}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
            ${makensis} -V2 -WX -INPUTCHARSET UTF8
            -DVERSION=${version} -DVERSION4=${version4} -DPUBLISHER=${publisher}
            -DDESCRIPTION=${description} -DSTAGE=${stage} -DFILES=${work}/files.nsh
            -DLANGUAGES=${languages_dir} -DICON=${icon} -DOUTFILE=${setup} ${sign_defines}
            ${script}
    COMMAND_ERROR_IS_FATAL ANY)

function(megabytes bytes out)
    math(EXPR tenths "(${bytes} * 10 + 524288) / 1048576")
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    set(${out} "${whole}.${tenth} MB" PARENT_SCOPE)
endfunction()
file(SIZE ${setup} setup_bytes)
megabytes(${setup_bytes} setup_size)
if(signing)
    set(signed "signed with $ENV{KELORA_SIGN_PKCS12}")
else()
    set(signed "unsigned: no KELORA_SIGN_PKCS12")
endif()
if(setup_only)
    message("${setup}: ${setup_size} (${setup_bytes} bytes; ${signed})")
    return()
endif()

# The portable zip: the same folder, its files in sorted order, with no other time or owner than
# the release's (zip -X), so that the same sources give the same zip.
if(NOT zip_program)
    message(FATAL_ERROR "zip was not found: install Debian's zip (tools/deps.sh windows)")
endif()
list(TRANSFORM files PREPEND ${name}/ OUTPUT_VARIABLE zip_files)
string(REPLACE ";" "\n" zip_list "${zip_files}")
file(WRITE ${work}/zip.list "${zip_list}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip_program} -q -X -D -9 ${zip} -@
                INPUT_FILE ${work}/zip.list
                WORKING_DIRECTORY ${work}/stage
                COMMAND_ERROR_IS_FATAL ANY)

file(SIZE ${zip} zip_bytes)
megabytes(${zip_bytes} zip_size)
megabytes(${installed_bytes} installed_size)
set(report "${setup}: ${setup_size} (${setup_bytes} bytes; target at most 11 MB; ${signed})\n")
string(APPEND report "${zip}: ${zip_size} (${zip_bytes} bytes)\n")
string(APPEND report "installed: ${installed_size} (${installed_bytes} bytes, without the uninstaller; target at most 35 MB)\n")
foreach(file IN LISTS files)
    if(file MATCHES "\\.(exe|com|dll)$")
        file(SIZE ${stage}/${file} bytes)
        math(EXPR kilobytes "(${bytes} + 512) / 1024")
        string(APPEND report "    ${file}  ${kilobytes} KB\n")
    endif()
endforeach()
# Most of kelora.exe is its embedded pictures.
file(GLOB pictures ${pictures_dir}/pictures/* ${pictures_dir}/pictures@2x/*)
set(picture_bytes 0)
foreach(picture IN LISTS pictures)
    file(SIZE ${picture} bytes)
    math(EXPR picture_bytes "${picture_bytes} + ${bytes}")
endforeach()
megabytes(${picture_bytes} picture_size)
string(APPEND report "the pictures embedded in kelora.exe: ${picture_size}\n")
message("${report}")
