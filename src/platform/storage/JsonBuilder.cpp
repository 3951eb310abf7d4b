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

void JsonBuilder::Unreadable(std::string problem) {
    Put(UnreadableCell(std::move(problem)));
}

void JsonBuilder::NotUtf8(std::string text) {
    Json cell(std::move(text));
    cell._flaw = Json::Flaw::NotUtf8;
    Put(std::move(cell));
}

void JsonBuilder::MarkLast(std::string problem) {
    _open.back()._items.back() = UnreadableCell(std::move(problem));
}

std::string JsonBuilder::PathOfNext() const {
    std::string path;
    for (std::size_t i = 0; i < _open.size(); ++i) {
        const Json& container = _open[i];
        if (container.IsArray())
            path += fmt::format("[{}]", container._items.size());
        else if (i + 1 < _open.size()) // an open member's key is there, and its value is not yet
            path += fmt::format("{}{}", path.empty() ? "" : ".", container._keys.back());
    }
    return path.empty() ? path : path + ": ";
}

Json JsonBuilder::UnreadableCell(std::string problem) {
    Json cell(std::move(problem));
    cell._kind = Json::Kind::Null;
    cell._flaw = Json::Flaw::Null;
    return cell;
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
