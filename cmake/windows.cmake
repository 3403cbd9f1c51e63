# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a GUI-subsystem executable (no console window of its own) with the icon
# and the version resource embedded, its console companion kelora.com, and, in a cross build,
# its programs run under Wine.

# One file: Qt, its plugins and the C++ runtime are linked into every program, so that
# kelora.exe needs nothing beside it but Windows' own DLLs.
if(NOT KELORA_QT_STATIC)
    message(FATAL_ERROR "The Windows build wants a static Qt for MinGW-w64 "
                        "(tools/build-qt-mingw.sh makes one); the Qt in CMAKE_PREFIX_PATH is one "
                        "of DLLs")
endif()
# Qt picks the style by the Windows version (windows11 on Windows 11, windowsvista before);
# both are in the one plugin.
qt_import_plugins(kelora INCLUDE Qt6::QModernWindowsStylePlugin)

set_target_properties(kelora PROPERTIES WIN32_EXECUTABLE ON)

# kelora.com, which cmd and PowerShell find before kelora.exe and wait for: a console program
# that runs kelora.exe beside it and ends with its status. Linked statically, it needs no DLL.
add_executable(kelora_console app/console_companion.cpp)
set_target_properties(kelora_console PROPERTIES OUTPUT_NAME kelora SUFFIX .com AUTOMOC OFF)
target_compile_options(kelora_console PRIVATE -Wall -Wextra)
target_link_options(kelora_console PRIVATE -static)
add_dependencies(kelora kelora_console)

# Every icon size of the theme, in one .ico, for the executable, the Start menu and the task bar.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB kelora_icon_pictures ${PROJECT_SOURCE_DIR}/packaging/icons/*.png)
set(KELORA_ICO ${CMAKE_BINARY_DIR}/kelora.ico)
add_custom_command(OUTPUT ${KELORA_ICO}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/make_ico.py ${KELORA_ICO}
            ${kelora_icon_pictures}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_ico.py ${kelora_icon_pictures}
    VERBATIM)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kelora.rc.in ${CMAKE_BINARY_DIR}/kelora.rc @ONLY)
target_sources(kelora PRIVATE ${CMAKE_BINARY_DIR}/kelora.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/kelora.rc PROPERTIES OBJECT_DEPENDS ${KELORA_ICO})

if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

# Tests and other programs of the build run under Wine, through a wrapper that gives them the
# build's own Wine prefix and a folder of fonts. Linked with the static Qt and the static C++
# runtime, each program is whole: no DLL folder is on Wine's path.
find_program(KELORA_WINE wine REQUIRED)
set(KELORA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
# On the offscreen platform the toolkit reads the fonts of one folder: the faces the program and
# its tests draw with, as Debian installs them.
set(KELORA_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${KELORA_FONT_DIR})
file(GLOB kelora_fonts
    /usr/share/fonts/truetype/liberation/*.ttf
    /usr/share/fonts/truetype/noto/NotoSansSinhala-*.ttf
    /usr/share/fonts/truetype/noto/NotoSansTamil-*.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font IN LISTS kelora_fonts)
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${KELORA_FONT_DIR}/${name} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                     WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
