# Compiler and linker settings shared by every target.

option(TIGHTLINE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Paths are made relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)
# GCC 12 raises these falsely, inside strings, optionals and dynamic_cast.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-nonnull-compare)
# Two runs must give the same floats, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)

if(TIGHTLINE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O0 -g1 -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
else()
  add_compile_options(-O2 -g1)
endif()
