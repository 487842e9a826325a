#!/bin/sh
# check_install.sh tree|package|nofonts <build dir> <source dir> <cmake> <cpack> <version>
#   tree:    cmake --install into a temporary prefix installs exactly the expected files;
#            the desktop entry and AppStream metadata validate, man finds the manual pages.
#   package: cpack -G DEB builds the package; its control fields and contents are right,
#            lintian finds no error or warning; the program extracted from it starts
#            headless and shows its main window.
#   nofonts: the program starts with the recommended fonts hidden (a private mount
#            namespace); skipped (77) where one cannot be made.
set -eu
mode=$1 build=$2 source=$3 cmake=$4 cpack=$5 version=$6

id=test.orvel.marquetrix
title="Orvel Marquetrix $version"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing (tools/setup installs it)"
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/marquetrix-install.XXXXXX")
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT INT TERM

# Every file relative to the prefix, sorted.
cat >"$tmp/expected" <<LIST
bin/marquetrix
bin/marquetrix-query
libexec/marquetrix/marquetrix-query-draw
libexec/marquetrix/marquetrix-reader
libexec/marquetrix/marquetrix-reader-full
share/applications/$id.desktop
share/doc/marquetrix/changelog.gz
share/doc/marquetrix/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/lintian/overrides/marquetrix
share/man/man1/marquetrix-query.1.gz
share/man/man1/marquetrix.1.gz
share/metainfo/$id.metainfo.xml
LIST

# gzip -9n: no file name and no time in the header (flags and mtime all zero).
check_gzip_n() {
    gzip -t "$1" || fail "$1 is no gzip file"
    [ "$(od -An -tx1 -j3 -N5 "$1" | tr -d ' ')" = "0000000000" ] ||
        fail "$1 keeps a name or a time (not gzip -n)"
}

check_tree() {
    prefix=$tmp/prefix
    "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
        { cat "$tmp/install.log"; fail "cmake --install"; }
    (cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/installed"
    diff -u "$tmp/expected" "$tmp/installed" || fail "installed files differ from the list"

    [ -x "$prefix/bin/marquetrix" ] || fail "bin/marquetrix is not executable"
    [ -x "$prefix/bin/marquetrix-query" ] || fail "bin/marquetrix-query is not executable"
    for reader in marquetrix-reader marquetrix-reader-full marquetrix-query-draw; do
        [ -x "$prefix/libexec/marquetrix/$reader" ] ||
            fail "libexec/marquetrix/$reader is not executable"
    done
    # The window reads pictures only through the reader.
    check_reader "$prefix/libexec/marquetrix/marquetrix-reader" "$prefix/bin/marquetrix"
    cmp "$source/resources/shell/icon.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
        fail "the installed icon is not the program's icon"

    need desktop-file-validate
    desktop-file-validate "$prefix/share/applications/$id.desktop" ||
        fail "desktop-file-validate"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon= is not $id"
    grep -qx "Exec=marquetrix" "$prefix/share/applications/$id.desktop" ||
        fail "Exec= is not the installed program"

    need appstreamcli
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
    grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "the metadata names no release $version"
    # The whole tree: the metadata, its desktop entry and icon belong together.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
    for program in marquetrix marquetrix-query; do
        grep -q "<binary>$program</binary>" "$prefix/share/metainfo/$id.metainfo.xml" ||
            fail "the metadata does not provide $program"
    done

    doc=$prefix/share/doc/marquetrix
    grep -q "/usr/share/common-licenses/Apache-2.0" "$doc/copyright" ||
        fail "copyright does not refer to the common Apache-2.0 text"
    ! grep -q "TERMS AND CONDITIONS" "$doc/copyright" || fail "copyright holds the whole licence"
    check_gzip_n "$doc/changelog.gz"
    gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^marquetrix ($version) " ||
        fail "the changelog does not begin with version $version"
    for program in marquetrix marquetrix-query; do
        grep -qx "spelling-error-in-binary Nam Name \[usr/bin/$program\]" \
            "$prefix/share/lintian/overrides/marquetrix" || fail "no Ha Nam override for $program"
    done
    grep -qx "spelling-error-in-binary Nam Name \[usr/libexec/marquetrix/marquetrix-query-draw\]" \
        "$prefix/share/lintian/overrides/marquetrix" || fail "no Ha Nam override for the drawing tool"

    # man finds the pages by name below the prefix and formats them without a warning.
    need man
    for program in marquetrix marquetrix-query; do
        page=$prefix/share/man/man1/$program.1.gz
        check_gzip_n "$page"
        found=$(MANPATH=$prefix/share/man man -w "$program") || fail "man -w $program"
        [ "$found" = "$page" ] || fail "man $program finds $found, not $page"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$tmp/man.out" 2>"$tmp/man.err" ||
            fail "man $program"
        [ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "man $program warns"; }
        grep -q "^ИМЯ" "$tmp/man.out" || fail "man $program has no ИМЯ section"
    done
}

check_package() {
    need dpkg-deb
    need dpkg-shlibdeps
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 ||
        { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
    deb=$tmp/deb/marquetrix_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { ls "$tmp/deb"; fail "no package $deb"; }

    dpkg-deb --info "$deb" >"$tmp/info"
    cat "$tmp/info"
    for line in "Package: marquetrix" "Version: $version" "Section: utils" \
        "Recommends: fonts-wine, fonts-liberation2, qt6-translations-l10n"; do
        grep -qx " $line" "$tmp/info" || fail "control field \"$line\" missing"
    done
    grep -q "^ Maintainer: ." "$tmp/info" || fail "no maintainer"
    grep -q "^ Description: ." "$tmp/info" || fail "no description"
    # Computed from the program's libraries by dpkg-shlibdeps.
    depends=$(sed -n 's/^ Depends: //p' "$tmp/info")
    for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
        libtesseract5 tesseract-ocr-rus tesseract-ocr-eng; do
        case ", $depends" in
        *", $lib "* | *", $lib,"* | *", $lib") ;;
        *) fail "Depends lacks $lib: $depends" ;;
        esac
    done
    case "$depends" in
    *fonts-*) fail "the fonts are recommended, not required: $depends" ;;
    esac

    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' |
        LC_ALL=C sort >"$tmp/packaged"
    diff -u "$tmp/expected" "$tmp/packaged" || fail "packaged files differ from the list"

    dpkg-deb -x "$deb" "$tmp/root"
    need readelf
    for program in bin/marquetrix bin/marquetrix-query libexec/marquetrix/marquetrix-reader \
        libexec/marquetrix/marquetrix-reader-full libexec/marquetrix/marquetrix-query-draw; do
        readelf -S --wide "$tmp/root/usr/$program" >"$tmp/sections"
        ! grep -q ' \.comment ' "$tmp/sections" || fail "$program keeps its .comment section"
        readelf -d "$tmp/root/usr/$program" | grep -q 'FLAGS.*BIND_NOW' ||
            fail "$program is not linked with -z now"
    done

    need lintian
    # --pedantic: every tag but the experimental ones; none may be an error or a warning.
    status=0
    lintian --info --display-info --pedantic --show-overrides --fail-on error,warning "$deb" \
        >"$tmp/lintian.out" 2>&1 || status=$?
    cat "$tmp/lintian.out"
    [ "$status" -eq 0 ] || fail "lintian failed or reports errors or warnings"
    ! grep -q '^[EW]: ' "$tmp/lintian.out" || fail "lintian reports errors or warnings"
    check_start "$tmp/root/usr/bin/marquetrix"
    check_query "$tmp/root/usr/bin/marquetrix-query"
    check_reader "$tmp/root/usr/libexec/marquetrix/marquetrix-reader" "$tmp/root/usr/bin/marquetrix"
}

# The command-line tool answers without any display, and draws on the offscreen platform.
check_query() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none "$1" barcode 4601234567893 \
        --bmp "$tmp/code.bmp" >"$tmp/query.out" 2>&1 ||
        { cat "$tmp/query.out"; fail "marquetrix-query"; }
    grep -qx "Подлинность кода: Подлинный" "$tmp/query.out" ||
        { cat "$tmp/query.out"; fail "marquetrix-query gave no verdict"; }
    [ -s "$tmp/code.bmp" ] || fail "marquetrix-query drew no picture"
}

# The installed reader answers on a drawn code (through the full reader, which reads BMP
# files); the window itself links no barcode decoder.
check_reader() {
    "$build/query/marquetrix-query" barcode 4601234567893 --bmp "$tmp/reader.bmp" >/dev/null ||
        fail "marquetrix-query drew no code for the reader"
    answer=$("$1" barcode "$tmp/reader.bmp") || fail "marquetrix-reader failed"
    [ "$answer" = "code EAN-13 4601234567893" ] || fail "marquetrix-reader answered: $answer"
    if ldd "$2" | grep -qi zxing; then
        fail "the window links the barcode decoder itself"
    fi
    # Barcodes on JPEG photos are read without QtGui and its libraries loaded.
    if ldd "$1" | grep -q libQt6Gui; then
        fail "the reader links QtGui"
    fi
}

# Starts the program (with an optional wrapper command in front) headless, with folders of
# its own; the program logs once its event loop runs with the main window shown. It must
# still run a second later; then it is stopped.
check_start() {
    mkdir -m 700 "$tmp/config" "$tmp/cache" "$tmp/runtime"
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache \
        XDG_RUNTIME_DIR=$tmp/runtime QT_LOGGING_RULES="marquetrix.app.debug=true" \
        "$@" >"$tmp/start.log" 2>&1 &
    pid=$!
    waited=0
    until grep -q "main window shown: \"$title" "$tmp/start.log"; do
        kill -0 "$pid" 2>/dev/null || { cat "$tmp/start.log"; fail "the program ended at start"; }
        [ "$waited" -lt 600 ] || { cat "$tmp/start.log"; fail "no main window after 60 s"; }
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 1
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/start.log"; fail "the program ended after start"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    cat "$tmp/start.log"
}

# fonts-wine's Tahoma and fonts-liberation2 covered by empty folders, seen by this process
# only; the program falls back to fontconfig's fonts.
check_start_without_fonts() {
    mkdir "$tmp/empty"
    if ! unshare -m mount --bind "$tmp/empty" "$tmp/empty" 2>/dev/null; then
        echo "SKIP: no private mount namespace here (needs root)"
        exit 77
    fi
    hide=""
    for dir in /usr/share/wine/fonts /usr/share/fonts/truetype/liberation2; do
        if [ -d "$dir" ]; then
            hide="$hide mount --bind '$tmp/empty' '$dir' &&"
        fi
    done
    check_start unshare -m sh -c "$hide [ ! -e /usr/share/wine/fonts/tahoma.ttf ] &&
        exec '$build/app/marquetrix'"
}

case "$mode" in
tree) check_tree ;;
package) check_package ;;
nofonts) check_start_without_fonts ;;
*) fail "unknown check $mode" ;;
esac
echo "PASS: install $mode"
