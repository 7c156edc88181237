# korvelt_warnings(target): the one place that sets the warning flags of every target.
function(korvelt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual)
  if(KORVELT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
