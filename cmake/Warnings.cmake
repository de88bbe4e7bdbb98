# Warnings are errors for all of the project's own code.
add_library(fletchwyn_warnings INTERFACE)
target_compile_options(fletchwyn_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough -Werror)
# GCC 12 reports -Wrestrict inside libstdc++'s string concatenation at -O3, a known false
# positive of that compiler; it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(fletchwyn_warnings INTERFACE -Wno-restrict)
endif()
