# Cross-builds Orvalin for 64-bit Windows against the Windows Qt that build-qt makes; the
# programs built (tests, build-time drawing tools) run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# A folder the Windows build takes from outside the tree: given, as a cache or environment
# variable, or made by its script once per version of that script and then taken from its cache.
# The environment hands it on to the try-compiles, which read this file again.
macro(orvalin_windows_folder variable script description)
  if(NOT ${variable})
    set(${variable} $ENV{${variable}})
  endif()
  if(NOT ${variable})
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/${script}
                    OUTPUT_VARIABLE built OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ".*\n" "" ${variable} "${built}")
  endif()
  set(${variable} ${${variable}} CACHE PATH "${description}")
  set(ENV{${variable}} ${${variable}})
endmacro()

orvalin_windows_folder(ORVALIN_WINDOWS_QT build-qt "The Windows Qt's install folder")
list(APPEND CMAKE_FIND_ROOT_PATH ${ORVALIN_WINDOWS_QT})
# Qt loads libthai to break Thai lines between words.
orvalin_windows_folder(ORVALIN_WINDOWS_THAI build-thai "The Windows libthai's install folder")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${ORVALIN_WINDOWS_QT}
                                  ${ORVALIN_WINDOWS_THAI})

# moc, rcc and uic come from the system's Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# The host rcc compresses with zstd, which this Windows Qt cannot read; qt_add_resources knows
# that, .qrc files compiled by AUTORCC need telling.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
