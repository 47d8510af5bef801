target_sources(game PRIVATE
  ${MODULE_DIR}/BackToQuorvexButton.cpp
  ${MODULE_DIR}/CoinPack.cpp
  ${MODULE_DIR}/InternetConnectionCheckHandler.cpp
  ${MODULE_DIR}/NoAdsButton.cpp
  ${MODULE_DIR}/RC_AutoStartFirstTime.cpp
  ${MODULE_DIR}/RC_UiText_BestScore.cpp
  ${MODULE_DIR}/RewardedWaitComponent.cpp
  ${MODULE_DIR}/Util.cpp)
