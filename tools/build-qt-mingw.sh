#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6 (qtbase: Core, Gui, Widgets, Test, the windows, offscreen and minimal platforms,
# the Windows styles and the gif, ico and jpeg picture plugins) for 64-bit Windows with Debian
# 13's MinGW-w64 (GCC 14, posix threads), from Debian's own qt6-base source of the version
# installed on the host, whose tools (moc, rcc, uic, lrelease) it then uses. The Qt is static,
# optimised for size and with the static C++ runtime, so that a program linked against it is one
# .exe that needs only Windows' own DLLs. tools/windows.sh runs it when it is given no Qt.
#
#   tools/build-qt-mingw.sh PREFIX [WORKDIR]      about an hour on two cores
#
# The system's apt sources stay as they are: the source package is fetched through a private
# list of deb-src lines made from them.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
prefix=$(realpath -m "${1:?usage: build-qt-mingw.sh PREFIX [WORKDIR]}")
work=$(realpath -m "${2:-${TMPDIR:-/tmp}/kelora-qt-mingw-build}")
"$root/tools/deps.sh" build windows qt-mingw
mkdir -p "$work" && cd "$work"

# The source of the host's Qt, so that its tools fit the Qt built here.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream%%-*}
source_dir=qtbase-everywhere-src-$upstream

if [ ! -f "$source_dir/.patched" ]; then
    rm -rf "$source_dir" apt
    mkdir -p apt/lists/partial apt/src.d
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >apt/src.d/debian.sources
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >apt/src.d/debian.list
    fi
    opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/src.d"
          -o Dir::State::Lists="$work/apt/lists")
    apt-get "${opts[@]}" update -qq
    apt-get "${opts[@]}" source --download-only "qt6-base=$version"
    tar -xf qt6-base_"$upstream"*.orig.tar.xz
    # Debian's source has no Wintab header (drawing tablets); the Windows platform plugin is
    # built without that one API, and pens still reach programs as mouse input.
    ( cd "$source_dir/src/plugins/platforms/windows"
      sed -i 's/QT_CONFIG(tabletevent)/0 \/* no Wintab header in this source *\//' \
          qwindowspointerhandler.h qwindowspointerhandler.cpp qwindowscontext.cpp
      sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' CMakeLists.txt )
    # The Direct2D platform, a second build of the same sources, is not needed.
    sed -i 's/^\( *\)add_subdirectory(direct2d)/\1# add_subdirectory(direct2d)/' \
        "$source_dir/src/plugins/platforms/CMakeLists.txt"
    touch "$source_dir/.patched"
fi

cmake -G Ninja -S "$source_dir" -B build \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=OFF \
    -DFEATURE_optimize_size=ON -DFEATURE_static_runtime=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_vulkan=OFF -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
cmake --build build --parallel "$(nproc)"
cmake --install build
