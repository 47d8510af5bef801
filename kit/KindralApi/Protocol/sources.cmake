# The rewards platform's event schema: the classes protoc makes from the .proto files, with
# their embedded descriptors, generated under the build tree as kindral/gameapi/<name>.pb.h.
set(protocol_out "${CMAKE_CURRENT_BINARY_DIR}/KindralApiProtocol")
set(protocol_names common game-events)
set(protocol_protos)
set(protocol_generated)
foreach(name IN LISTS protocol_names)
  list(APPEND protocol_protos "kindral/gameapi/${name}.proto")
  list(APPEND protocol_generated "${protocol_out}/kindral/gameapi/${name}.pb.cc" "${protocol_out}/kindral/gameapi/${name}.pb.h")
endforeach()
list(TRANSFORM protocol_protos PREPEND "${MODULE_DIR}/" OUTPUT_VARIABLE protocol_sources)
add_custom_command(
  OUTPUT ${protocol_generated}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${protocol_out}"
  COMMAND protobuf::protoc --cpp_out=${protocol_out} -I ${MODULE_DIR} -I ${Protobuf_INCLUDE_DIRS} ${protocol_protos}
  WORKING_DIRECTORY ${MODULE_DIR}
  DEPENDS ${protocol_sources}
  COMMENT "protoc: the platform event schema"
  VERBATIM)
list(FILTER protocol_generated INCLUDE REGEX "\\.cc$")
target_sources(kit PRIVATE ${protocol_generated})
target_include_directories(kit SYSTEM PUBLIC "${protocol_out}")
target_link_libraries(kit PUBLIC protobuf::libprotobuf)
