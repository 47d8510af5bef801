#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace MorvaneSDK::Utils {

// The declared members of an enum, by name, for parsing. Specialise it next to the enum:
//   template <> struct EnumMembers<Fruit> {
//       static constexpr std::array<std::pair<std::string_view, Fruit>, 2> members{{
//           {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}}};
//   };
template <class TEnum>
struct EnumMembers;

class EnumUtils {
public:
    // The member named by name (case-sensitive), or given by its decimal number; several names or
    // numbers separated by commas combine bit by bit. The result must be a declared member,
    // otherwise (and for text that does not parse) the default.
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static TEnum GetEnumValueOrDefault(std::string_view name, TEnum defaultValue) {
        using U = std::underlying_type_t<TEnum>;
        const auto& members = EnumMembers<TEnum>::members;
        std::uint64_t combined = 0;
        bool any = false;
        while (true) {
            const std::size_t comma = name.find(',');
            std::string_view part = Trim(name.substr(0, comma));
            if (part.empty()) return defaultValue;
            std::uint64_t bits = 0;
            if (!PartValue<TEnum>(part, members, bits)) return defaultValue;
            combined |= bits;
            any = true;
            if (comma == std::string_view::npos) break;
            name.remove_prefix(comma + 1);
        }
        if (!any) return defaultValue;
        for (const auto& [memberName, value] : members)
            if (static_cast<std::uint64_t>(static_cast<U>(value)) == combined) return value;
        return defaultValue;
    }

private:
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }

    template <class TEnum, class Members>
    static bool PartValue(std::string_view part, const Members& members, std::uint64_t& bits) {
        using U = std::underlying_type_t<TEnum>;
        const char first = part.front();
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+') {
            const bool negative = first == '-';
            if (first == '-' || first == '+') part.remove_prefix(1);
            if (part.empty()) return false;
            std::uint64_t magnitude = 0;
            for (char c : part) {
                if (!std::isdigit(static_cast<unsigned char>(c))) return false;
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return false;
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
            }
            // The number must fit the enum's underlying kind.
            if constexpr (std::is_signed_v<U>) {
                const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<U>::max()) + 1
                                                     : static_cast<std::uint64_t>(std::numeric_limits<U>::max());
                if (magnitude > limit) return false;
                const std::int64_t v =
                    negative ? -static_cast<std::int64_t>(magnitude - 1) - 1 : static_cast<std::int64_t>(magnitude);
                bits = static_cast<std::uint64_t>(static_cast<U>(v));
            } else {
                if (negative && magnitude != 0) return false;
                if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) return false;
                bits = magnitude;
            }
            return true;
        }
        for (const auto& [memberName, value] : members) {
            if (memberName == part) {
                bits = static_cast<std::uint64_t>(static_cast<U>(value));
                return true;
            }
        }
        return false;
    }
};

}  // namespace MorvaneSDK::Utils
