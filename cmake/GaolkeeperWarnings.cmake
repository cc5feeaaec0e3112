# Warnings (and, in CI, warnings as errors) apply to our own targets only.
function(gaolkeeper_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports impossible overlaps inside std::string at -O3 (a known false positive).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(GAOLKEEPER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(GAOLKEEPER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GAOLKEEPER_FUZZ)
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main. Clang 14
  # cannot emit UBSan's function-type check beside coverage in a coroutine ("cannot represent a
  # difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
