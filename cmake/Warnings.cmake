# Warnings are errors for all of the project's own code.
add_library(fletchwyn_warnings INTERFACE)
target_compile_options(fletchwyn_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough -Werror)
