# Finds the outside libraries the suite calls. A missing one stops the configure step
# with the Debian package that provides it, so scripts/install-deps can be fixed quickly.

function(rv_require_package package debian)
    find_package(${package} ${ARGN} QUIET)
    if(NOT ${package}_FOUND)
        message(FATAL_ERROR "${package} not found: install the Debian package '${debian}' (scripts/install-deps does that).")
    endif()
endfunction()

function(rv_require_pkgconfig target module debian)
    pkg_check_modules(${target} QUIET IMPORTED_TARGET GLOBAL ${module})
    if(NOT ${target}_FOUND)
        message(FATAL_ERROR "${module} not found by pkg-config: install the Debian package '${debian}' (scripts/install-deps does that).")
    endif()
endfunction()

find_package(PkgConfig)
if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config'.")
endif()

rv_require_package(Qt5 qtbase5-dev COMPONENTS Core Gui Widgets Xml Network PrintSupport Concurrent)
rv_require_package(Qt5Svg libqt5svg5-dev)
# TIFF, WebP and TGA photos are read through Qt's image plug-ins, which Qt itself does not ship.
get_target_property(rv_qt_jpeg_plugin Qt5::QJpegPlugin LOCATION)
get_filename_component(rv_qt_imageformats "${rv_qt_jpeg_plugin}" DIRECTORY)
if(NOT EXISTS "${rv_qt_imageformats}/libqtiff.so")
    message(FATAL_ERROR "Qt's TIFF image plug-in not found in ${rv_qt_imageformats}: install the Debian package 'qt5-image-formats-plugins' (scripts/install-deps does that).")
endif()
# Qt's own texts (standard buttons, file dialogs, questions) come from its German catalogue,
# which the build stages into the translation folder.
get_target_property(rv_qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND "${rv_qmake}" -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE rv_qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
set(RV_QT_GERMAN_CATALOGUE "${rv_qt_translations}/qtbase_de.qm")
if(NOT EXISTS "${RV_QT_GERMAN_CATALOGUE}")
    message(FATAL_ERROR "Qt's German catalogue ${RV_QT_GERMAN_CATALOGUE} not found: install the Debian package 'qttranslations5-l10n' (scripts/install-deps does that).")
endif()
rv_require_package(Qt5WebKitWidgets libqt5webkit5-dev)
rv_require_package(QuaZip-Qt5 libquazip1-qt5-dev)
rv_require_package(ZLIB zlib1g-dev)
rv_require_package(OpenSSL libssl-dev)
rv_require_package(Qt5Keychain qtkeychain-qt5-dev)
rv_require_pkgconfig(RV_EXIV2 exiv2 libexiv2-dev)
rv_require_pkgconfig(RV_MAGICKWAND MagickWand-6.Q16 libmagickwand-6.q16-dev)
rv_require_package(OpenMP build-essential COMPONENTS CXX)
rv_require_pkgconfig(RV_FFMPEG "libavformat;libavcodec;libavutil;libswscale" "libavformat-dev libavcodec-dev libavutil-dev libswscale-dev")
rv_require_pkgconfig(RV_JPEG libjpeg libjpeg62-turbo-dev)
rv_require_pkgconfig(RV_WEBP libwebp libwebp-dev)
rv_require_pkgconfig(RV_LCMS2 lcms2 liblcms2-dev)

if(RV_BUILD_TESTS)
    rv_require_package(Qt5Test qtbase5-dev)
    rv_require_package(GTest googletest)
    # The independent reader of photo metadata in the metadata tests.
    find_program(RV_EXIFTOOL exiftool)
    if(NOT RV_EXIFTOOL)
        message(FATAL_ERROR "exiftool not found: install the Debian package 'libimage-exiftool-perl' (scripts/install-deps does that).")
    endif()
endif()
if(RV_BENCH)
    rv_require_package(benchmark libbenchmark-dev)
    # The reference of bench/thumbnails; no library links it.
    rv_require_pkgconfig(RV_VIPS vips libvips-dev)
endif()
