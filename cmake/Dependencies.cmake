# Every library comes from the Debian packages in packages.txt.

find_package(PkgConfig REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)

# The tests and the benchmarks take packages of their own, the group "test" of packages.txt. Without them the game, its
# server, its tools and the fuzzers still build. Each configuration looks for them again.
find_package(GTest QUIET)
find_package(benchmark QUIET)
pkg_check_modules(X11 QUIET IMPORTED_TARGET x11)
if(GTest_FOUND AND benchmark_FOUND AND X11_FOUND)
    set(FC_TESTS ON)
else()
    set(FC_TESTS OFF)
    message(STATUS "Without the tests and benchmarks, whose packages are missing: scripts/install-packages test")
endif()

# SDL's flags only define feature macros that C++ has anyway, and they would invalidate the precompiled headers.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
