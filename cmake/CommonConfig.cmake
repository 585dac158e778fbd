# One target carries the language level, warnings and Qt defines for every target of the project.
add_library(listoved_config INTERFACE)
target_compile_features(listoved_config INTERFACE cxx_std_20)
target_compile_options(listoved_config INTERFACE
    -Wall -Wextra -Wpedantic -pedantic-errors -Werror
    -Wold-style-cast -Wshadow -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)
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
