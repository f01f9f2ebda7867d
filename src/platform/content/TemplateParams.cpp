/*
 * Binds a template's parameters to the given arguments or to defaults, then writes their values
 * into a copy of the template's JSON. FillInParams gets the values from Bind and runs Substitute
 * over the body; Bind calls Substitute too, for defaults that refer to other parameters. A
 * DataError thrown on the way gets the template's name in front before it leaves.
 */
#include "platform/content/TemplateParams.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

namespace hayloft {
namespace {

using nlohmann::ordered_json;
using Params = std::map<std::string, ordered_json>;

const ordered_json& ValueOf(const std::string& param, const Params& params) {
    const auto found = params.find(param);
    if (found == params.end()) throw DataError(fmt::format("has no parameter \"{}\"", param));
    return found->second;
}

// Replaces each "${param}" inside a text.
std::string Interpolate(std::string text, const Params& params) {
    // The search goes on behind the inserted text, so a value that itself contains "${" is not
    // expanded again and cannot loop. With n = 12, "a${n}b" becomes "a12b" and start moves from 1
    // to 3.
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) throw DataError(fmt::format("\"{}\" lacks a closing brace", text));
        const ordered_json& value = ValueOf(text.substr(start + 2, end - start - 2), params);
        const std::string insert = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(start, end + 1 - start, insert);
        start += insert.size();
    }
    return text;
}

void Substitute(ordered_json& value, const Params& params) {
    if (value.is_structured()) {
        for (ordered_json& item : value) Substitute(item, params);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A text that is "$param" as a whole takes the parameter's JSON value with its type, be it
        // a number, list or object. "${param}" always yields text, and a "$" further in without a
        // brace stays as it is.
        if (text.starts_with('$') && !text.starts_with("${")) {
            value = ValueOf(text.substr(1), params);
        } else {
            value = Interpolate(text, params);
        }
    }
}

Params Bind(const DataNode& file, const DataNode& arguments) {
    Params params;
    for (const DataNode& needed : file.Has("needs") ? file["needs"].Items() : std::vector<DataNode>()) {
        if (!arguments.Has(needed.Text())) throw DataError(fmt::format("needs \"{}\"", needed.Text()));
        params[needed.Text()] = arguments[needed.Text()].Json();
    }
    if (!file.Has("params")) return params;
    // Needs are bound first and each default sees the parameters bound before it, so a default can
    // build on those but not on later ones. An argument is taken literally, with no substitution.
    for (const auto& [param, fallback] : file["params"].Members()) {
        ordered_json value = arguments.Has(param) ? arguments[param].Json() : fallback.Json();
        if (!arguments.Has(param)) Substitute(value, params);
        params[std::string(param)] = std::move(value);
    }
    return params;
}

}  // namespace

DataNode FillInParams(const std::string& name, const DataNode& file, const DataNode& arguments,
                      std::set<std::string>& declared) {
    try {
        const Params params = Bind(file, arguments);
        // Without parameters the body is not searched at all, so a "$" in it stays literal.
        if (params.empty()) return file;
        for (const auto& [param, value] : params) declared.insert(param);
        ordered_json body = file.Json();
        body.erase("needs");
        body.erase("params");
        Substitute(body, params);
        return DataNode(std::move(body));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} {}", name, error.what()));
    }
}

}  // namespace hayloft
