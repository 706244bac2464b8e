# Run by cpack once it has installed the project into its staging folder: adds the files that the
# package puts outside its prefix, from the tree the build laid out (packaging/). Links stay links.
if(NOT IS_DIRECTORY "${CPACK_SK_SYSTEM_ROOT}/usr")
  message(FATAL_ERROR "${CPACK_SK_SYSTEM_ROOT}: the system files are not built (build the project first)")
endif()
file(COPY "${CPACK_SK_SYSTEM_ROOT}/usr" DESTINATION "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
