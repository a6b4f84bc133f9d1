# Cross-builds Orvalin for 64-bit Windows against the Windows Qt that build-qt makes; the
# programs built (tests, build-time drawing tools) run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# The Windows Qt: given, or built once per version of build-qt and then taken from its cache.
if(NOT ORVALIN_WINDOWS_QT)
  set(ORVALIN_WINDOWS_QT $ENV{ORVALIN_WINDOWS_QT})
endif()
if(NOT ORVALIN_WINDOWS_QT)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/build-qt
                  OUTPUT_VARIABLE built OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ".*\n" "" ORVALIN_WINDOWS_QT "${built}")
endif()
set(ORVALIN_WINDOWS_QT ${ORVALIN_WINDOWS_QT} CACHE PATH "The Windows Qt's install folder")
# Also for the try-compiles, which read this file again.
set(ENV{ORVALIN_WINDOWS_QT} ${ORVALIN_WINDOWS_QT})
list(APPEND CMAKE_FIND_ROOT_PATH ${ORVALIN_WINDOWS_QT})

# libthai for Windows, which Qt loads to break Thai lines between words: likewise given or built.
if(NOT ORVALIN_WINDOWS_THAI)
  set(ORVALIN_WINDOWS_THAI $ENV{ORVALIN_WINDOWS_THAI})
endif()
if(NOT ORVALIN_WINDOWS_THAI)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/build-thai
                  OUTPUT_VARIABLE built OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ".*\n" "" ORVALIN_WINDOWS_THAI "${built}")
endif()
set(ORVALIN_WINDOWS_THAI ${ORVALIN_WINDOWS_THAI} CACHE PATH "The Windows libthai's install folder")
set(ENV{ORVALIN_WINDOWS_THAI} ${ORVALIN_WINDOWS_THAI})

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${ORVALIN_WINDOWS_QT}
                                  ${ORVALIN_WINDOWS_THAI})

# moc, rcc and uic come from the system's Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# The host rcc compresses with zstd, which this Windows Qt cannot read; qt_add_resources knows
# that, .qrc files compiled by AUTORCC need telling.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
