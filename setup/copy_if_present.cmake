# Copies the FILES of SOURCE_DIR that exist into DEST_DIR.
foreach(file ${FILES})
  if(EXISTS ${SOURCE_DIR}/${file})
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${DEST_DIR})
  endif()
endforeach()
