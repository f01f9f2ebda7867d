# How everything is compiled: the language, warnings, sanitizers, and the tools that make builds fast.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the fields whose defaults they want.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(HAYLOFT_WERROR "Treat warnings as errors" OFF)
if(HAYLOFT_WERROR)
  add_compile_options(-Werror)
endif()

set(HAYLOFT_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(HAYLOFT_SANITIZE)
  add_compile_options(-fsanitize=${HAYLOFT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${HAYLOFT_SANITIZE})
endif()
if(HAYLOFT_SANITIZE MATCHES address)
  add_library(hayloft-leak-checks OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakChecks.cpp)
  link_libraries(hayloft-leak-checks)
endif()
if(HAYLOFT_SANITIZE MATCHES thread)
  add_library(hayloft-thread-checks OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadChecks.cpp)
  link_libraries(hayloft-thread-checks)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work with the precompiled header, and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND NOT HAYLOFT_SANITIZE)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `result` to every source file under the given folders.
function(hayloft_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
