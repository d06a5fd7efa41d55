# Installs the C++ library as a CMake package: the layers' archives, their headers, and
# vexiloConfig.cmake, so `find_package(vexilo CONFIG)` gives the same `vexilo::vexilo` target
# that `add_subdirectory` gives.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Consumers include "core/style.hpp" like the library itself does, so the headers keep their
# folders under one root. That root must match vexilo_core's INSTALL_INTERFACE include path.
set(VEXILO_INSTALL_INCLUDEDIR include/vexilo)
set(VEXILO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vexilo)

install(TARGETS vexilo_core vexilo_tty vexilo_widgets vexilo_pages vexilo
  EXPORT vexiloTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Every header of a layer is public: a page's header names its widgets, a widget's its styles.
# CONFIGURE_DEPENDS, so a header added later is installed without a manual re-configure.
foreach(layer core core/tty widgets pages)
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.hpp)
  install(FILES ${headers} DESTINATION ${VEXILO_INSTALL_INCLUDEDIR}/${layer})
endforeach()

install(EXPORT vexiloTargets
  NAMESPACE vexilo::
  DESTINATION ${VEXILO_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vexiloConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vexiloConfig.cmake
  INSTALL_DESTINATION ${VEXILO_INSTALL_CMAKEDIR})
# Before 1.0 a minor release may break the interface, so only patch releases count as compatible.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vexiloConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/vexiloConfig.cmake
  ${PROJECT_BINARY_DIR}/vexiloConfigVersion.cmake
  DESTINATION ${VEXILO_INSTALL_CMAKEDIR})
