# Building the Windows program: one static file with its version resource and icon, and the
# system libraries that the Windows side of the platform layer calls.

# std::min and std::max stay usable beside windows.h; the newer calls (CompareStringEx,
# GetSystemTimePreciseAsFileTime) need Windows 8 or later.
add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
# No MinGW runtime DLLs beside the program; a release program without its symbols (a third of
# its size).
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

set(TERVALO_SYSTEM_LOGIC_LIBRARIES version advapi32 shell32)
set(TERVALO_SYSTEM_GUI_LIBRARIES winmm)

# The program's icon, made from the PNG sizes of resources/icons when the program is built.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TERVALO_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND TERVALO_ICON_PNGS
        ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/tervalo.png)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated/tervalo.ico
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make-ico.py
            ${CMAKE_BINARY_DIR}/generated/tervalo.ico ${TERVALO_ICON_PNGS}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-ico.py ${TERVALO_ICON_PNGS}
    COMMENT "Making the program icon")

# The version resource carries the project's version, read back by GetFileVersionText.
enable_language(RC)
set(TERVALO_ICON_FILE ${CMAKE_BINARY_DIR}/generated/tervalo.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tervalo.rc.in
    ${CMAKE_BINARY_DIR}/generated/tervalo.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/tervalo.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/generated/tervalo.ico)
set(TERVALO_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/generated/tervalo.rc)
