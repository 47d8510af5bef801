#pragma once

#include "kit/Localizator/ComponentLocalizator.h"

namespace OvLocalization {

// A localiser of a text: a key that neither the language nor the default language has is
// reported and the text is left as it is.
class TextLocalizator : public ComponentLocalizator {
public:
    virtual std::string text() const = 0;
    virtual void text(const std::string& value) = 0;

    void Translate(SystemLanguage lang) override;
    using ComponentLocalizator::Translate;
};

}  // namespace OvLocalization
