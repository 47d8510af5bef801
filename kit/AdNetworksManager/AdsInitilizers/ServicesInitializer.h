#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit::AdNetworks {

// The first kit service: from its start it runs the start-up chain of the ad side, polling once
// per frame, without time limits. Its first steps are here: wait until the consent requirements
// are known, ask for consent once, wait until consent is set. The steps after them (the VPN gate,
// the platform's status, the ad unit ids, the ads facade's initialisation, the social SDK) follow
// ContinueAfterConsent as their services come.
class ServicesInitializer final : public SingletonMonoless<ServicesInitializer> {
    friend class OvKit::SingletonMonoless<ServicesInitializer>;

public:
    // The chain runs at most once per process; Start is its only caller.
    void Initialize();
    static Engine::Routine Wait(ServicesInitializer* self);
    // The consent for ads, read when asked.
    static bool IsConsent();
    // The chain has reached consent.
    bool IsConsentStepDone() const { return consentStepDone_; }

    static void Log(const std::string& msg);

protected:
    void Start() override;

private:
    ServicesInitializer() = default;
    // Where the chain goes on once consent is set; the later steps join here.
    void ContinueAfterConsent();

    bool started_ = false;
    bool consentStepDone_ = false;
};

}  // namespace OvKit::AdNetworks
