set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

option(TEN_HEROES_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TEN_HEROES_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)
option(TEN_HEROES_FUZZ "Build the fuzz targets (tests/fuzz) with clang, libFuzzer and the address and undefined-behaviour checks" OFF)

# Games compare positions with ==, so the compiler must not fuse float operations. Out-of-range
# indexes into standard containers stop a sanitized build. Options structs are filled in by name.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(TEN_HEROES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitized_runtime STATIC ${CMAKE_CURRENT_LIST_DIR}/sanitized_runtime.cpp)
  target_link_options(sanitized_runtime INTERFACE $<TARGET_OBJECTS:sanitized_runtime>)
  link_libraries(sanitized_runtime)
endif()
if(TEN_HEROES_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (the fuzz preset chooses it)")
  endif()
  # Everything is instrumented for coverage; only the targets themselves link libFuzzer's main. Clang 14 cannot
  # put the check of calls through function pointers in front of a coroutine's parts, so that one is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TEN_HEROES_SANITIZE_THREADS)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
