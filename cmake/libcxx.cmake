# Toolchain file of the clang-libcxx preset: clang++ with LLVM's libc++, the standard library of
# macOS, in place of the libstdc++ the system's compilers use. The libc++ comes from a prefix that
# tools/libcxx.sh provides, which also builds GoogleTest into it against this same file:
#
#   cmake --preset clang-libcxx $(tools/libcxx.sh --cmake-args)
#
# CMake reads this file again for every check it compiles (try_compile), with a cache of its own,
# so the prefix is passed on to those as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXILO_LIBCXX_ROOT)
if(NOT VEXILO_LIBCXX_ROOT)
  message(FATAL_ERROR "VEXILO_LIBCXX_ROOT is not set: the libc++ build needs the definitions of "
                      "tools/libcxx.sh, as in cmake --preset clang-libcxx $(tools/libcxx.sh --cmake-args)")
endif()

# The libc++ of the prefix matches the major version of the clang++ on PATH, which is the one
# tools/libcxx.sh asked for. C is clang's as well, as it takes the link flags below (gcc refuses
# -stdlib); the project itself has no C, but CMake's checks of GoogleTest's build do.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)

# -stdlib++-isystem names the standard library's headers in place of every folder the driver
# would add itself, so neither libstdc++ nor another libc++ on the machine comes in: libc++'s
# wrappers of the C headers reach the C library's with #include_next, which takes whatever folder
# comes next. The other folder holds cxxabi.h, which libc++abi provides and GoogleTest includes.
# -stdlib=libc++ only chooses the library a link adds, so it goes to the link alone: in a compile
# whose headers are given it would warn that it goes unused, and warnings are errors here.
set(CMAKE_CXX_FLAGS_INIT
    "-stdlib++-isystem ${VEXILO_LIBCXX_ROOT}/include/c++/v1 -isystem ${VEXILO_LIBCXX_ROOT}/include")

# libc++.so is a linker script that names libc++abi and libunwind beside it. At run time the
# machine has no libc++ of its own, or one of another build: the programs look in the prefix
# first. An RPATH rather than a RUNPATH, because only an RPATH also serves the libraries that
# libc++ itself loads, and LD_LIBRARY_PATH cannot swap it.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT
      "-stdlib=libc++ -L${VEXILO_LIBCXX_ROOT}/lib -Wl,--disable-new-dtags,-rpath,${VEXILO_LIBCXX_ROOT}/lib")
endforeach()
