# Compiler and linker options of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules are defined step by step in 32-bit floats and wrapping integers, so the compiler may neither
# fuse two float steps nor assume that a sum cannot overflow.
add_compile_options(-ffp-contract=off -fwrapv -fno-semantic-interposition)

set(morvane_warnings -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wdouble-promotion
    -Wno-missing-field-initializers)
if(MORVANE_WARNINGS_AS_ERRORS)
    list(APPEND morvane_warnings -Werror)
endif()

# Both only make the build quicker.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
