# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Windows install folder: stages it with a stripped `cmake --install`, lists its files
# for the installer and the uninstaller, runs makensis and zips the same folder, then prints the
# sizes and the DLLs. Run by the `installer` target, which passes build_dir, work, output_dir,
# makensis, zip_program, script, icon, version, release_date, publisher, description and
# pictures_dir (the embedded pictures, whose weight is printed with the rest).
cmake_minimum_required(VERSION 3.25)
if(NOT makensis)
    message(FATAL_ERROR "makensis was not found: install Debian's nsis (tools/deps.sh windows)")
endif()

set(name kelora-${version})
set(stage ${work}/stage/${name})
set(setup ${output_dir}/${name}-setup.exe)
set(zip ${output_dir}/${name}-portable.zip)
file(REMOVE_RECURSE ${work}/stage)
file(REMOVE ${setup} ${zip})

# Stripping writes a time stamp into every program and DLL; the release's date, as
# SOURCE_DATE_EPOCH, makes it the same at every build (days from 1970-01-01, Hinnant's method).
if(NOT release_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a release date: ${release_date}")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR shifted_month "(${month} + 9) % 12")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                        ${CMAKE_COMMAND} --install ${build_dir} --prefix ${stage} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
if(NOT "kelora.exe" IN_LIST files)
    message(FATAL_ERROR "the stripped install of ${build_dir} holds no kelora.exe")
endif()

# The installer installs and the uninstaller deletes exactly these files, and then only the
# folders they emptied; nothing is removed by wildcard.
set(install_lines "!macro KeloraInstallFiles\n")
set(uninstall_lines "!macro KeloraUninstallFiles\n")
set(folders)
set(current_folder "-")
set(installed_bytes 0)
foreach(file IN LISTS files)
    # Names go into the script as they stand, so only plain ones are taken.
    if(NOT file MATCHES "^[A-Za-z0-9_./+-]+$")
        message(FATAL_ERROR "no plain file name: ${file}")
    endif()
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
    string(APPEND uninstall_lines "    Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE ${stage}/${file} bytes)
    math(EXPR installed_bytes "${installed_bytes} + ${bytes}")
endforeach()
# Deepest folders first.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(APPEND uninstall_lines "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${work}/files.nsh "${install_lines}!macroend\n${uninstall_lines}!macroend\n")

# Windows' version resource wants four numbers.
string(REPLACE "." ";" numbers "${version}")
list(LENGTH numbers count)
while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN numbers "." version4)

execute_process(
    COMMAND ${makensis} -V2 -WX -INPUTCHARSET UTF8
            -DVERSION=${version} -DVERSION4=${version4} -DPUBLISHER=${publisher}
            -DDESCRIPTION=${description} -DSTAGE=${stage} -DFILES=${work}/files.nsh
            -DICON=${icon} -DOUTFILE=${setup} ${script}
    COMMAND_ERROR_IS_FATAL ANY)

# The portable zip: the same folder, its files in sorted order, dated the release's day and with
# no other time or owner (zip -X), so that the same sources give the same zip.
if(NOT zip_program)
    message(FATAL_ERROR "zip was not found: install Debian's zip (tools/deps.sh windows)")
endif()
list(TRANSFORM files PREPEND ${name}/ OUTPUT_VARIABLE zip_files)
string(REPLACE ";" "\n" zip_list "${zip_files}")
file(WRITE ${work}/zip.list "${zip_list}\n")
execute_process(COMMAND touch -d @${epoch} ${zip_files} WORKING_DIRECTORY ${work}/stage
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip_program} -q -X -D -9 ${zip} -@
                INPUT_FILE ${work}/zip.list
                WORKING_DIRECTORY ${work}/stage
                COMMAND_ERROR_IS_FATAL ANY)

function(megabytes bytes out)
    math(EXPR tenths "(${bytes} * 10 + 524288) / 1048576")
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    set(${out} "${whole}.${tenth} MB" PARENT_SCOPE)
endfunction()
file(SIZE ${setup} setup_bytes)
file(SIZE ${zip} zip_bytes)
megabytes(${setup_bytes} setup_size)
megabytes(${zip_bytes} zip_size)
megabytes(${installed_bytes} installed_size)
set(report "${setup}: ${setup_size} (${setup_bytes} bytes; target at most 12 MB)\n")
string(APPEND report "${zip}: ${zip_size} (${zip_bytes} bytes)\n")
string(APPEND report "installed: ${installed_size} (${installed_bytes} bytes, without the uninstaller; target at most 35 MB)\n")
foreach(file IN LISTS files)
    if(file MATCHES "\\.(exe|dll)$")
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
