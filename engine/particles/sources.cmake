target_sources(engine PRIVATE
  ${MODULE_DIR}/ParticleSystem.cpp
  ${MODULE_DIR}/ParticleSimulation.cpp)
