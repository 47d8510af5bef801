target_sources(engine PRIVATE
  ${MODULE_DIR}/AudioClip.cpp
  ${MODULE_DIR}/SoundSynth.cpp
  ${MODULE_DIR}/NullAudioBackend.cpp
  ${MODULE_DIR}/MixerAudioBackend.cpp
  ${MODULE_DIR}/AudioSystem.cpp
  ${MODULE_DIR}/AudioSource.cpp)
target_link_libraries(engine PUBLIC SDL2::SDL2 PRIVATE PkgConfig::SDL2_MIXER)
