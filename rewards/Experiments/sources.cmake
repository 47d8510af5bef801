target_sources(rewards PRIVATE
  ${MODULE_DIR}/KR_Experiment.cpp
  ${MODULE_DIR}/KR_RequestParameters.cpp
  ${MODULE_DIR}/Data/KAuthRUser.cpp
  ${MODULE_DIR}/Data/KRUrl.cpp
  ${MODULE_DIR}/Data/KRWebRequest.cpp)
