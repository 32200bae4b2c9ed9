# bv_embed(OUT_VAR SYMBOL FILE): generates a .cpp that holds FILE's bytes as
#   extern const unsigned char SYMBOL[]; extern const std::size_t SYMBOL_size;
# and appends the generated source to OUT_VAR. Rebuilt when FILE changes.
function(bv_embed out_var symbol file)
  set(gen "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.cpp")
  add_custom_command(
    OUTPUT "${gen}"
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${gen} -DSYM=${symbol}
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_run.cmake"
    DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/embed_run.cmake"
    VERBATIM)
  set(${out_var} ${${out_var}} "${gen}" PARENT_SCOPE)
endfunction()
