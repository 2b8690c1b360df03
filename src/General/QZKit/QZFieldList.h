// The one description of a record type's fields, in declaration order, that the JSON mapping, the table
// store and dicFromObject all work from. A record describes itself once:
//
//     static const QZFieldList<SVGoodsModel>& fieldList() {
//         static const auto list = QZFieldList<SVGoodsModel>()
//                                      .field("idStr", &SVGoodsModel::idStr, "id")
//                                      .field("price", &SVGoodsModel::price)
//                                      .field("specs", &SVGoodsModel::specs);
//         return list;
//     }
//
// A field is a data member or a getter and setter pair; its type picks its kind (see QZFieldTraits).
#pragma once

#include "General/QZKit/QZField.h"
#include "General/QZKit/QZFieldTraits.h"

#include <algorithm>
#include <type_traits>
#include <vector>

template <class Record> class QZFieldList {
public:
    // jsonKey: the key in JSON when it differs from the name.
    template <class T> QZFieldList& field(std::string name, T Record::*member, std::string jsonKey = {}) & {
        return add<T>(
            std::move(name), std::move(jsonKey),
            [member](const Record& record) -> const T& { return record.*member; },
            [member](Record& record, T value) { record.*member = std::move(value); });
    }
    template <class Getter, class Setter,
              class T = std::remove_cvref_t<std::invoke_result_t<Getter, const Record&>>>
    requires std::is_invocable_v<Setter, Record&, T> QZFieldList&
    field(std::string name, Getter getter, Setter setter, std::string jsonKey = {}) & {
        return add<T>(
            std::move(name), std::move(jsonKey),
            [getter](const Record& record) -> T { return std::invoke(getter, record); },
            [setter](Record& record, T value) { std::invoke(setter, record, std::move(value)); });
    }
    // The same on a temporary, so a list can be built in one expression.
    template <class... Args> QZFieldList&& field(Args&&... args) && {
        static_cast<QZFieldList&>(*this).field(std::forward<Args>(args)...);
        return std::move(*this);
    }

    const std::vector<QZField<Record>>& fields() const { return fields_; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    std::size_t size() const { return fields_.size(); }
    const QZField<Record>* find(std::string_view name) const {
        auto it =
            std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) { return f.name() == name; });
        return it == fields_.end() ? nullptr : &*it;
    }

    // An object with every field that holds a value, in declaration order; absent optionals are left out.
    nlohmann::ordered_json toJson(const Record& record, QZFieldKeys keys = QZFieldKeys::Json) const {
        auto object = nlohmann::ordered_json::object();
        for (const auto& f : fields_) {
            QZFieldValue value = f.read(record, keys);
            if (!std::holds_alternative<std::monostate>(value)) object[f.key(keys)] = QZFieldValueJson(value);
        }
        return object;
    }
    nlohmann::ordered_json toJson(const std::vector<Record>& list,
                                  QZFieldKeys keys = QZFieldKeys::Json) const {
        auto array = nlohmann::ordered_json::array();
        for (const auto& record : list)
            array.push_back(toJson(record, keys));
        return array;
    }
    // Sets each field whose key the object has; other fields keep their values, unknown keys are ignored.
    void fromJson(Record& record, const nlohmann::ordered_json& object,
                  QZFieldKeys keys = QZFieldKeys::Json) const {
        if (!object.is_object()) {
            platform::Log::write(std::string("record expected a JSON object, got ") + object.type_name());
            return;
        }
        for (const auto& f : fields_)
            if (auto it = object.find(f.key(keys)); it != object.end()) f.writeJson(record, *it, keys);
    }
    // One record per element; elements that are not objects are logged and left out.
    std::vector<Record> listFromJson(const nlohmann::ordered_json& array,
                                     QZFieldKeys keys = QZFieldKeys::Json) const {
        std::vector<Record> list;
        if (!array.is_array()) {
            platform::Log::write(std::string("record list expected a JSON array, got ") + array.type_name());
            return list;
        }
        for (const auto& element : array) {
            if (!element.is_object()) {
                platform::Log::write(std::string("record list element is a JSON ") + element.type_name() +
                                     ", not an object; left out");
                continue;
            }
            fromJson(list.emplace_back(), element, keys);
        }
        return list;
    }

private:
    template <class T, class Get, class Set>
    QZFieldList& add(std::string name, std::string jsonKey, Get get, Set set) {
        using Traits = QZFieldTraits<T>;
        fields_.emplace_back(
            std::move(name), std::move(jsonKey), Traits::kind,
            [get](const Record& record, QZFieldKeys keys) { return Traits::read(get(record), keys); },
            [set](Record& record, const nlohmann::ordered_json& json, QZFieldKeys keys) {
                T value{};
                if (!Traits::write(json, value, keys)) return false;
                set(record, std::move(value));
                return true;
            });
        return *this;
    }

    std::vector<QZField<Record>> fields_;
};
