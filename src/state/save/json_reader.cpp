#include "state/save/json_reader.h"

#include "state/save/field_lists.h"
#include "state/save/save_errors.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace morvane {
namespace {

using Json = nlohmann::json;

/// Reads the value of one field, whose name it knows for the error.
struct Reader {
    void read(const Json& json, MaskedBool& flag) const {
        expect(json.is_boolean());
        flag = json.get<bool>();
    }

    template <std::signed_integral Integer>
    void read(const Json& json, Masked<Integer>& number) const {
        expect(json.is_number_integer());
        expect(json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                         : std::in_range<Integer>(json.get<Long>()));
        number = json.get<Integer>();
    }

    void read(const Json& json, MaskedFloat& number) const {
        expect(json.is_number() || json == "nan" || json == "inf" || json == "-inf");
        number = json.is_number() ? json.get<float>() : std::stof(text(json));
    }

    void read(const Json& json, MaskedString& string) const { string = text(json); }
    void read(const Json& json, std::string& string) const { string = text(json); }

    void read(const Json& json, DateTime& time) const {
        const std::optional<DateTime> parsed = DateTime::parse(text(json));
        expect(parsed.has_value());
        time = parsed.value_or(DateTime());
    }

    template <class Element>
    void read(const Json& json, std::vector<Element>& list) const {
        expect(json.is_array());
        for (const Json& element : json) read(element, list.emplace_back());
    }

    // Older saves hold an empty array in place of the achievement counters.
    template <class Element, std::size_t length>
    void read(const Json& json, std::array<Element, length>& array) const {
        expect(json.is_array() && (json.size() == length || (json.empty() && field == "cnt")));
        for (std::size_t i = 0; i < json.size(); ++i) read(json[i], array[i]);
    }

    void read(const Json& json, Data::SavedRecord auto& record) const {
        expect(json.is_object());
        forEachField(record, [&json](const char* name, auto& value) {
            const auto found = json.find(name);
            if (found != json.end() && !found->is_null()) Reader{name}.read(*found, value);
        });
    }

    const std::string& text(const Json& json) const {
        expect(json.is_string());
        return json.get_ref<const std::string&>();
    }

    void expect(bool fits) const {
        if (!fits) throw DamagedSave(std::string(field) + " is malformed");
    }

    std::string_view field;
};

} // namespace

Data::SystemData readJson(std::string_view text) {
    Data::SystemData root;
    Reader{"The JSON"}.read(Json::parse(text, nullptr, false), root);
    return root;
}

} // namespace morvane
