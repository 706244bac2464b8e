# cmake -DIN=FILE -DOUT=FILE.gz -P Gzip.cmake: FILE compressed as Debian wants it (best
# compression, no name or time stamp, so that the same input gives the same bytes).
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${IN}: gzip failed: ${status}")
endif()
