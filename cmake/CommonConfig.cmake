# One target carries the language level, warnings and Qt defines for every target of the project.
add_library(listoved_config INTERFACE)
target_compile_features(listoved_config INTERFACE cxx_std_20)
target_compile_options(listoved_config INTERFACE
    -Wall -Wextra -Wpedantic -pedantic-errors -Werror
    -Wold-style-cast -Wshadow -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion
    # Each function in a section of its own, for the linker to lay out (listoved_order_start).
    -ffunction-sections)
target_compile_definitions(listoved_config INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(LISTOVED_SANITIZE)
    target_compile_options(listoved_config INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(listoved_config INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz tree: coverage for libFuzzer in every target, AddressSanitizer and UBSan stopping at the
# first report; the harnesses link libFuzzer itself.
if(LISTOVED_FUZZ)
    target_compile_options(listoved_config INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(listoved_config INTERFACE -fsanitize=address,undefined)
endif()

# Relative relocations packed (DT_RELR): the loader reads and the start-up touches a few hundred
# bytes instead of tens of kilobytes of relocation records.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" LISTOVED_LINKER_PACKS_RELOCS)
if(LISTOVED_LINKER_PACKS_RELOCS)
    target_link_options(listoved_config INTERFACE "-Wl,-z,pack-relative-relocs")
endif()

# The functions a start runs lie together at the head of the code: the kernel maps an executable's
# code in runs of 64 KB and more around each page a start touches, and spread among the code of
# every command and window they brought in several times their size. They are listed in
# src/program/start_functions.txt (bench/start_order.sh writes it); in a library given to
# listoved_order_start their sections are renamed into .text.hot.*, which the linker lays out before
# the rest. A function the list lacks links where it falls.
set(LISTOVED_START_FUNCTIONS ${PROJECT_SOURCE_DIR}/src/program/start_functions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LISTOVED_START_FUNCTIONS})
file(STRINGS ${LISTOVED_START_FUNCTIONS} start_functions REGEX "^[^#]")
list(TRANSFORM start_functions REPLACE "^(.+)$" "--rename-section=.text.\\1=.text.hot.\\1")
list(JOIN start_functions "\n" start_functions)
set(LISTOVED_START_RENAMES ${PROJECT_BINARY_DIR}/start_functions.objcopy)
file(CONFIGURE OUTPUT ${LISTOVED_START_RENAMES} CONTENT "${start_functions}\n" @ONLY)
function(listoved_order_start library)
    if(CMAKE_OBJCOPY)
        add_custom_command(TARGET ${library} POST_BUILD
            COMMAND ${CMAKE_OBJCOPY} @${LISTOVED_START_RENAMES} $<TARGET_FILE:${library}>
            VERBATIM)
        # A new list makes one of its objects again, and with it the whole library, renamed anew.
        get_target_property(sources ${library} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(GET sources 0 first)
        set_property(SOURCE ${first} APPEND PROPERTY OBJECT_DEPENDS ${LISTOVED_START_RENAMES})
    endif()
endfunction()
