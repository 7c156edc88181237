# korvelt_warnings(target): the one place that sets the warning flags of every target.
function(korvelt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual)
  # GCC 12's flow-based warnings report standard-library internals (string and
  # vector inserts) as out of bounds or uninitialised once inlined at -O2; they
  # stay off there, and the sanitizer run checks bounds and initialisation.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-maybe-uninitialized
                                             -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
  if(KORVELT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
