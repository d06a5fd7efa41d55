# One place for the language level, warnings and platform branches of every target of ours.
include(${CMAKE_CURRENT_LIST_DIR}/mac_paths.cmake)

function(vexilo_set_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  # Text keeps a non-virtual destructor on purpose (widgets die as their own type), so
  # -Wnon-virtual-dtor stays off.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(VEXILO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  vexilo_mac_paths(${target})
endfunction()
