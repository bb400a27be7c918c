# Warnings are errors in our own code only; third-party headers come in as system headers.
function(mahjong_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Werror)
endfunction()
