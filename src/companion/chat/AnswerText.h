#pragma once

#include <string>
#include <string_view>

// Makes a model's answer fit to be shown as something that the companion says.
namespace Game::AnswerText {

std::string WithoutQuotes(std::string_view answer);

// Cuts a text of more than that many UTF-16 units between two characters, and adds "...".
std::string Shortened(std::string_view text, int maxUnits);

} // namespace Game::AnswerText
