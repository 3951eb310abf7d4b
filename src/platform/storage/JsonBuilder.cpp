#include "platform/storage/JsonBuilder.h"

#include <fmt/format.h>

namespace Platform {

bool JsonBuilder::key(std::string& name) {
    _open.back()._keys.push_back(std::move(name));
    return true;
}

bool JsonBuilder::parse_error(std::size_t, const std::string&, const std::exception& error) {
    // The library opens with an error id and ends by quoting the input; neither helps, and the quote has no bound.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw JsonError(std::string(message.substr(0, std::min<std::size_t>(message.find("; last read"), 200))));
}

void JsonBuilder::Unreadable(std::string problem, Json standIn) {
    standIn._problem = std::move(problem);
    Put(std::move(standIn));
}

void JsonBuilder::MarkLast(std::string problem) {
    Json& last = _open.back()._items.back();
    last = Json();
    last._problem = std::move(problem);
}

bool JsonBuilder::Put(Json value) {
    if (_open.empty())
        Root = std::move(value);
    else
        _open.back()._items.push_back(std::move(value));
    return true;
}

bool JsonBuilder::Open(Json container) {
    if (_open.size() == Json::MaxDepth)
        throw JsonError(fmt::format("nested deeper than {} levels", Json::MaxDepth));
    _open.push_back(std::move(container));
    return true;
}

bool JsonBuilder::Close() {
    Json finished = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(finished));
}

} // namespace Platform
