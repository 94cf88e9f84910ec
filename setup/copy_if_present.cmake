# Copies the FILES (paths) that exist into DEST_DIR.
foreach(file ${FILES})
  if(EXISTS ${file})
    file(COPY ${file} DESTINATION ${DEST_DIR})
  endif()
endforeach()
