# Installs the programs with the CMake package that finds them:
# <prefix>/lib/cmake/vorel2/ holds vorel2Config.cmake, its version file, the
# imported targets vorel2::vorel2, vorel2::asm, vorel2::image and vorel2::sim,
# and Vorel2.cmake.
include(CMakePackageConfigHelpers)

set(VOREL2_INSTALL_TEMPLATEDIR ${CMAKE_INSTALL_DATADIR}/vorel2/templates)
set(VOREL2_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vorel2)

install(TARGETS vorel2 vorel2-asm vorel2-image vorel2-sim vorel2-lsp EXPORT vorel2Targets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT vorel2Targets NAMESPACE vorel2:: DESTINATION ${VOREL2_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vorel2Config.cmake.in
  ${PROJECT_BINARY_DIR}/vorel2Config.cmake
  INSTALL_DESTINATION ${VOREL2_INSTALL_CMAKEDIR}
  PATH_VARS VOREL2_INSTALL_TEMPLATEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vorel2ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vorel2Config.cmake ${PROJECT_BINARY_DIR}/vorel2ConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/Vorel2.cmake
        DESTINATION ${VOREL2_INSTALL_CMAKEDIR})

install(FILES templates/ROM_form.vhd templates/ROM_form.v templates/ROM_form.coe
        DESTINATION ${VOREL2_INSTALL_TEMPLATEDIR})
# Vorel2.cmake also where earlier installations put it, for projects that
# include() it by that path.
install(FILES docs/vorel2.mk cmake/Vorel2.cmake DESTINATION ${CMAKE_INSTALL_DATADIR}/vorel2)
install(DIRECTORY editors/vscode editors/vim DESTINATION ${CMAKE_INSTALL_DATADIR}/vorel2/editors
        PATTERN node_modules EXCLUDE PATTERN *.vsix EXCLUDE)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vorel2/examples
        FILES_MATCHING PATTERN "*.dvl")
# The four programs' man pages, also in the Windows archive, where a man
# reader of the user's (or a viewer of the text) finds them.
install(FILES docs/vorel2.1 docs/vorel2-asm.1 docs/vorel2-image.1 docs/vorel2-sim.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(WIN32)
  # A Windows user unpacks the archive and reads these first.
  install(FILES README.md LICENSE DESTINATION .)
else()
  # Readers and packagers look for the documents, with the examples the
  # README describes, in the documentation folder.
  install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY examples DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.dvl")
endif()
