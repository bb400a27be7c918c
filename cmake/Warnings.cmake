# Warnings are errors in our own code only; third-party headers come in as system headers.
function(mahjong_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
  # GCC's local-shadow warning; clang (the fuzz preset) spells it differently.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O3 reports overlapping copies inside std::string's operator+ that cannot happen
    # (GCC bug 105651), so that warning is off.
    target_compile_options(${target} PRIVATE -Wshadow=local -Wno-restrict)
  else()
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  endif()
endfunction()
