#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "rewards/Base/KRTask.h"
#include "rewards/Experiments/Data/EndPointSource.h"

namespace Kindral::Experimentes {

// A platform experiment: the platform answers, per user, a configuration and a comma-separated
// list of integer parameters. Asked once, by Init; never refreshed during the run. Main thread
// only; Init's waits are real time, so they go on while the game clock stands still.
//
// States: created (nothing yet) -> off (no user id, failed request, no parameters) or on (one or
// more integers) or ready-but-off (parameters that cannot be read).
class KR_Experiment : public std::enable_shared_from_this<KR_Experiment> {
public:
    // The answer's JSON record; absent fields stay empty optionals.
    struct ConfigurationResponse {
        std::optional<std::string> userId;
        std::optional<std::string> configurationId;
        std::optional<std::string> parameters;
        // The user id masked.
        std::string ToString() const;
    };

    // Seconds of real time between looks at consent and the identifiers.
    static constexpr double WaitSeconds = 0.05;

    virtual ~KR_Experiment() = default;

    virtual std::string ToString() const;
    virtual std::string VariantName() const = 0;
    // The path under the platform's base URL.
    virtual std::string EndPoint() const = 0;

    const std::optional<std::string>& Parameters() const { return parameters_; }
    bool IsReady() const { return parameters_ && !parameters_->empty(); }
    bool IsOn() const { return IsReady() && _intParameters && !_intParameters->empty(); }
    // How many integers the last readable answer carried (0 before any).
    std::size_t ParameterCount() const { return _intParameters ? _intParameters->size() : 0; }

    // Waits (without a limit) for consent to be set and the identifier getters to be done, then
    // asks the platform for the user's variant and fills the experiment in. Ends with true once
    // the experiment is filled in or switched off; fails (with the reason) for an answer that is
    // not JSON or parameters that cannot be read. The experiment must be owned by a shared_ptr.
    Utils::KRTask<bool> Init(EndPointSource source = EndPointSource::Test);
    // The answer's body, "" after a failure.
    Utils::KRTask<std::string> GetVariantKindral(const std::string& userId, EndPointSource source);

    // An empty body gives a record without fields; text that is not a JSON object gives nothing.
    static std::optional<ConfigurationResponse> VariantFromJson(const std::string& jsonAnswer);
    // False, with the reason in error, when a piece of the parameters cannot be read as a 32-bit
    // integer: the text is kept, the integers are not (ready but off).
    bool PopulateExperiment(const ConfigurationResponse& variantData, std::string* error = nullptr);
    // False when the answer is not JSON or its parameters cannot be read.
    bool ForceResponse(const std::string& response, std::string* error = nullptr);
    void ForceOff();
    // The integer at index; 0 (with a warning) beyond the parameters the answer carried.
    int GetParameter(int index) const;

private:
    static Engine::Routine Initializing(std::shared_ptr<KR_Experiment> self, EndPointSource source,
                                        Utils::KRTask<bool> done);

    std::optional<std::string> parameters_;
    std::optional<std::vector<int>> _intParameters;
};

}  // namespace Kindral::Experimentes
