# cmake -DBUILD=<build folder> -P stable_names.cmake
#
# Fails when a name that ctest lists for a GoogleTest case carries the printed parameter, or
# numbers a case where its table gives no name: such names change from one build to the next.
# It reads the lists that test discovery wrote for ctest, as ctest reads them, instead of
# running `ctest -N`, which would rewrite the log of the ctest run that this check is part of.

function(add_test name)
  if(name MATCHES "GetParam|/[0-9]+$")
    set_property(GLOBAL APPEND PROPERTY unstable_names "${name}")
  endif()
  set_property(GLOBAL APPEND PROPERTY names_seen "${name}")
endfunction()
function(set_tests_properties)
endfunction()

file(GLOB_RECURSE lists "${BUILD}/tests/*_tests.cmake")
foreach(list IN LISTS lists)
  include("${list}")
endforeach()

get_property(seen GLOBAL PROPERTY names_seen)
get_property(unstable GLOBAL PROPERTY unstable_names)
list(LENGTH seen count)
if(count EQUAL 0)
  message(FATAL_ERROR "no discovered tests below ${BUILD}/tests")
endif()
if(unstable)
  list(JOIN unstable "\n  " shown)
  message(FATAL_ERROR "names that change between builds:\n  ${shown}")
endif()
message(STATUS "${count} discovered test names, none with a printed parameter or a number")
