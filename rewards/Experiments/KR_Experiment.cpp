/*
 * Fetches a user's variant of an experiment and turns its comma-separated parameters into
 * integers. Init starts a routine that waits for consent and the identifiers, requests the answer,
 * and passes it through VariantFromJson to PopulateExperiment. That last step fills parameters_
 * and _intParameters, from which IsOn, ParameterCount and GetParameter read. ForceResponse and
 * ForceOff join the same path at its later steps, without a request.
 */
#include "rewards/Experiments/KR_Experiment.h"

#include <cassert>
#include <charconv>
#include <functional>

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "rewards/Base/KRLog.h"
#include "rewards/Base/KR_LogTags.h"
#include "rewards/Experiments/Data/KAuthRUser.h"
#include "rewards/Experiments/Data/KRWebRequest.h"
#include "rewards/Experiments/KR_RequestParameters.h"

namespace Kindral::Experimentes {

namespace {

// Empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// A decimal 32-bit signed integer with white space around it and one optional leading sign.
std::optional<int> ParseInt32(const std::string& piece) {
    const char* const space = " \t\r\n\v\f";
    const std::size_t first = piece.find_first_not_of(space);
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = piece.find_last_not_of(space);
    std::string digits = piece.substr(first, last - first + 1);
    // std::from_chars takes a leading minus but no plus, so the plus is removed by hand: " +7 "
    // becomes "7". A plus alone leaves nothing and is refused below.
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole piece must be used up, which refuses "12a", and the value must fit, which refuses
    // "2147483648".
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string Masked(const std::optional<std::string>& id) {
    if (!id) return "";
    // The first two and last two characters would show an id of four or fewer in full, so such an
    // id becomes all stars. "abcdefgh" becomes "ab****gh".
    if (id->size() <= 4) return std::string(id->size(), '*');
    return id->substr(0, 2) + std::string(id->size() - 4, '*') + id->substr(id->size() - 2);
}

}  // namespace

std::string KR_Experiment::ConfigurationResponse::ToString() const {
    return Masked(userId) + ", " + configurationId.value_or("") + ", " + parameters.value_or("");
}

std::string KR_Experiment::ToString() const {
    return fmt::format("{0}: {1} => {2}. - IsOn: {3}", VariantName(), parameters_.value_or(""), ParameterCount(),
                       IsOn() ? "True" : "False");
}

Utils::KRTask<bool> KR_Experiment::Init(EndPointSource source) {
    Utils::KRTask<bool> done;
    // The routine holds a shared_ptr to the experiment, so the object lives until the routine ends
    // even if its other owners let go. Without a shared_ptr owner, shared_from_this throws
    // std::bad_weak_ptr.
    OvKit::Coroutines::StartCoroutine(Initializing(shared_from_this(), source, done));
    return done;
}

Engine::Routine KR_Experiment::Initializing(std::shared_ptr<KR_Experiment> self, EndPointSource source,
                                            Utils::KRTask<bool> done) {
    using Dependencies = KindralApi::KindralApiDependencies;
    while (!Dependencies::Current().isConsentSet()) co_await Engine::WaitForSeconds{WaitSeconds, Engine::Clock::Real};
    while (!Dependencies::Current().isGettersDone()) co_await Engine::WaitForSeconds{WaitSeconds, Engine::Clock::Real};

    // Read only after both waits, as the identifier may not be there before the getters are done.
    const std::string userId = Dependencies::Current().userId();
    if (IsBlank(userId)) {
        Utils::KRLog::Log("Experiment " + self->VariantName() + " no userId. Force off", "");
        // Without a user id no request is sent. Being switched off counts as a finished start, so
        // the task ends with true.
        self->ForceOff();
        done.SetResult(true);
        co_return;
    }

    Utils::KRTask<std::string> body = self->GetVariantKindral(userId, source);
    std::function<bool()> answered = body.IsCompletedPredicate();
    co_await Engine::WaitUntil{answered};
    // A fault means that the request could not be made at all. One that failed after its tries
    // arrives as "" instead, passes through VariantFromJson as a record without fields, and leaves
    // the experiment off.
    if (body.IsFaulted()) {
        done.SetError(body.Error());
        co_return;
    }
    const std::optional<ConfigurationResponse> response = VariantFromJson(body.Result());
    if (!response) {
        done.SetError("the answer of experiment " + self->VariantName() + " is not a JSON object");
        co_return;
    }
    Utils::KRLog::Log(fmt::format("Experiment {0} initialized: {1}", self->VariantName(), response->ToString()),
                      Utils::KR_LogTags::Experiments);
    std::string error;
    if (!self->PopulateExperiment(*response, &error)) {
        done.SetError(error);
        co_return;
    }
    done.SetResult(true);
}

Utils::KRTask<std::string> KR_Experiment::GetVariantKindral(const std::string& userId, EndPointSource source) {
    // Building the parameters throws for an unknown source. The exception becomes a failed task,
    // so the waiting routine has one place to look for errors.
    try {
        const KR_RequestParameters parameters(userId, EndPoint(), source);
        KRWebRequest request;
        // The request object may go out of scope here, because the routine that Run starts is
        // static and has its own copies of the user and parameters.
        return request.Run(KAuthRUser::DefaultUser(), parameters, 5, 5);
    } catch (const std::exception& e) {
        Utils::KRTask<std::string> failed;
        failed.SetError(e.what());
        return failed;
    }
}

std::optional<KR_Experiment::ConfigurationResponse> KR_Experiment::VariantFromJson(const std::string& jsonAnswer) {
    ConfigurationResponse response;
    // KRWebRequest gives "" after a failed request, so an empty body is a normal answer with no
    // parameters and not a parse error.
    if (jsonAnswer.empty()) return response;
    const std::optional<Engine::Json> json = Engine::JsonUtil::Parse(jsonAnswer, "experiment answer");
    if (!json || !json->is_object()) return std::nullopt;
    auto read = [&](const char* key, std::optional<std::string>& field) {
        const auto it = json->find(key);
        // A field of another type is treated as absent: {"parameters": 5} leaves parameters unset,
        // while {"parameters": "5"} sets it.
        if (it != json->end() && it->is_string()) field = it->get<std::string>();
    };
    read("userId", response.userId);
    read("configurationId", response.configurationId);
    read("parameters", response.parameters);
    return response;
}

bool KR_Experiment::PopulateExperiment(const ConfigurationResponse& variantData, std::string* error) {
    if (!variantData.parameters || variantData.parameters->empty()) {
        // The empty list makes IsOn false and ParameterCount 0, whatever text parameters_ holds.
        _intParameters = std::vector<int>{};
        return true;
    }
    parameters_ = variantData.parameters;
    // Values gather in a local list and move to _intParameters only after the last piece is read,
    // so a half-read list is never seen.
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = parameters_->find(',', start);
        // "3,-1, 8" gives the pieces "3", "-1" and " 8", read as 3, -1 and 8. After a trailing
        // comma, as in "3,", start equals the length; substr allows that and returns an empty
        // piece, which is refused.
        const std::string piece = parameters_->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<int> value = ParseInt32(piece);
        if (!value) {
            const std::string why = "experiment " + VariantName() + ": the parameter \"" + piece + "\" of \"" +
                                    *parameters_ + "\" is not a 32-bit integer";
            Engine::Log::Warning("{}", why);
            if (error) *error = why;
            return false;
        }
        values.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    _intParameters = std::move(values);
    return true;
}

bool KR_Experiment::ForceResponse(const std::string& response, std::string* error) {
    // Empty text is accepted and switches the experiment off, just as an empty body from the
    // platform does.
    const std::optional<ConfigurationResponse> variant = VariantFromJson(response);
    if (!variant) {
        if (error) *error = "the forced answer of experiment " + VariantName() + " is not a JSON object";
        return false;
    }
    return PopulateExperiment(*variant, error);
}

// A record without fields takes the early return in PopulateExperiment, so this cannot fail and
// the result is ignored.
void KR_Experiment::ForceOff() { PopulateExperiment(ConfigurationResponse{}); }

int KR_Experiment::GetParameter(int index) const {
    // The list must be known to exist before its size is read, so the order of these tests
    // matters. With the parameters "3,-1", index 1 gives -1 and index 2 gives 0. Only the warning
    // tells such a 0 from one that the platform sent.
    if (index < 0 || !_intParameters || static_cast<std::size_t>(index) >= _intParameters->size()) {
        Engine::Log::Warning("Experiment {}: no parameter {} in \"{}\"; reads as 0", VariantName(), index,
                             parameters_.value_or(""));
        return 0;
    }
    return (*_intParameters)[static_cast<std::size_t>(index)];
}

}  // namespace Kindral::Experimentes
