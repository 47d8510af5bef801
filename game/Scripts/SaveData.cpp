/*
 * Turns the record of a game in progress into compact JSON text and back. Writing copies the
 * fields in a fixed order and checks nothing. Reading goes through three small readers that share
 * one convention: an absent field keeps its default, while a present field of the wrong kind stops
 * the whole read with a reason. Whether the values make sense for a game is left to the caller.
 */
#include "game/Scripts/SaveData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Ricolith::Scripts {

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// True means carry on, also when the key is absent and out keeps its old value; false comes with
// error filled in. A value such as 3.0 is refused, since the parser stores a number with a decimal
// point as floating point.
bool ReadInt(const Json& o, const char* name, std::int32_t& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_number_integer() || *it < std::numeric_limits<std::int32_t>::min() ||
        *it > std::numeric_limits<std::int32_t>::max()) {
        error = std::string("\"") + name + "\" is not a 32-bit integer";
        return false;
    }
    out = it->get<std::int32_t>();
    return true;
}

bool ReadFloat(const Json& o, const char* name, float& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + name + "\" is not a number";
        return false;
    }
    // The range is tested on the double because narrowing one beyond float's range is undefined:
    // 1e39 is a finite double but lies above the float maximum of about 3.4e38.
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        error = std::string("\"") + name + "\" is out of range";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadBool(const Json& o, const char* name, bool& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + name + "\" is not a boolean";
        return false;
    }
    out = it->get<bool>();
    return true;
}

}  // namespace

std::string SaveData::ToJson() const {
    // ordered_json keeps the order of insertion, where the plain json type would sort the keys by
    // name.
    OrderedJson j;
    j["score"] = score;
    j["balls"] = balls;
    j["coins"] = coins;
    j["pointerPosX"] = pointerPosX;
    OrderedJson rows = OrderedJson::array();
    for (const RowSaveable& row : data) {
        OrderedJson r;
        OrderedJson blocks = OrderedJson::array();
        for (const BlockSaveable& b : row.blocks) {
            OrderedJson block;
            block["hp"] = b.hp;
            block["isDouble"] = b.isDouble;
            block["posx"] = b.posx;
            block["type"] = b.type;
            blocks.push_back(std::move(block));
        }
        r["blocks"] = std::move(blocks);
        r["posy"] = row.posy;
        rows.push_back(std::move(r));
    }
    j["data"] = std::move(rows);
    return j.dump();
}

std::optional<SaveData> SaveData::FromJson(std::string_view text, std::string& error) {
    // With exceptions switched off, a text that does not parse comes back as a discarded value
    // instead of throwing.
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON (or cut short)";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SaveData d;
    if (!ReadInt(j, "score", d.score, error) || !ReadInt(j, "balls", d.balls, error) ||
        !ReadInt(j, "coins", d.coins, error) || !ReadFloat(j, "pointerPosX", d.pointerPosX, error))
        return std::nullopt;
    auto rows = j.find("data");
    // A text without rows is still accepted and gives the numbers alone; HasRows is then false.
    if (rows == j.end() || rows->is_null()) return d;
    if (!rows->is_array()) {
        error = "\"data\" is not an array";
        return std::nullopt;
    }
    for (const Json& r : *rows) {
        if (!r.is_object()) {
            error = "a row is not an object";
            return std::nullopt;
        }
        RowSaveable row;
        if (!ReadFloat(r, "posy", row.posy, error)) return std::nullopt;
        auto blocks = r.find("blocks");
        // A row whose blocks are absent or null is kept as an empty row.
        if (blocks != r.end() && !blocks->is_null()) {
            if (!blocks->is_array()) {
                error = "\"blocks\" is not an array";
                return std::nullopt;
            }
            for (const Json& b : *blocks) {
                if (!b.is_object()) {
                    error = "a block is not an object";
                    return std::nullopt;
                }
                BlockSaveable block;
                if (!ReadInt(b, "hp", block.hp, error) || !ReadBool(b, "isDouble", block.isDouble, error) ||
                    !ReadFloat(b, "posx", block.posx, error) || !ReadInt(b, "type", block.type, error))
                    return std::nullopt;
                row.blocks.push_back(block);
            }
        }
        d.data.push_back(std::move(row));
    }
    return d;
}

}  // namespace Ricolith::Scripts
