/*
 * Answers a prompt with a prepared line, chosen by matching words and figures against rules.
 * Answer separates the question from the report around it and reads the report's figures. A
 * question leads through its topic to a key, which a held situation may replace; without a
 * question, the situations supply the keys. FreshestLine then picks among the lines of those keys,
 * and the figures are filled in last. The use counts persist between calls, so earlier answers
 * affect later ones.
 */
#include "platform/hosted/ChatScript.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/base/Text.h"

namespace Platform {
namespace {

// Lower-case words, each between single blanks, so that a search finds whole words only. "What's" becomes "whats".
std::string SpacedWords(std::string_view text) {
    // "What's up, Doc?" becomes " whats up doc ". The first blank keeps back() valid and lets the
    // first word match like any other. Text without a letter or digit gives a single blank.
    std::string words = " ";
    for (const char c : ToLower(text)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            words += c;
        else if (c != '\'' && words.back() != ' ')
            words += ' ';
    }
    return words.back() == ' ' ? words : words + ' ';
}

// The length of all the cue's phrases that occur: the more specific the match, the higher.
size_t MatchStrength(const ChatScript::Cue& cue, std::string_view spacedWords) {
    size_t strength = 0;
    for (const std::string& phrase : cue.words) {
        std::string wanted = SpacedWords(phrase);
        // A trailing star matches the start of a word: "run*" becomes " run" without its closing
        // blank, and so finds " running ".
        if (phrase.ends_with('*'))
            wanted.pop_back();
        if (Contains(spacedWords, wanted))
            strength += phrase.size();
    }
    return strength;
}

// The rest of the line after the marker's last occurrence. An empty result means that nothing
// follows the marker; nullopt means that the marker is absent.
std::optional<std::string_view> LineAfterLast(std::string_view text, std::string_view marker) {
    const size_t at = text.rfind(marker);
    if (at == text.npos)
        return std::nullopt;
    text.remove_prefix(at + marker.size());
    return text.substr(0, text.find('\n'));
}

} // namespace

ChatScript::ChatScript(Rules rules, Lines lines, std::uint64_t seed)
    : _rules(std::move(rules)), _lines(std::move(lines)), _random(seed) {
    // Checks up front the keys that an answer can look up, because FreshestLine dereferences the
    // smallest element and needs at least one line.
    const auto require = [this](const std::string& key) {
        if (_lines[key].empty())
            throw std::runtime_error("The chat script has no lines for \"" + key + '"');
    };
    for (const auto* cues : {&_rules.topics, &_rules.situations})
        for (const Cue& cue : *cues)
            require(cue.key);
    for (const std::string& key : {_rules.silence, _rules.otherQuestion, _rules.otherRemark})
        require(key);
    for (const Reply& reply : _rules.replies)
        require(reply.key);
}

std::string ChatScript::Answer(std::string_view prompt, std::string_view background) {
    std::string report(prompt);
    std::optional<std::string_view> question;
    // The first marker in the rules' order that occurs wins, wherever it stands in the prompt. The
    // report is then the background and the text before the marker, so the question's own words
    // set off no situation. Without a marker the report is the prompt alone.
    for (const std::string& marker : _rules.questionAfter) {
        if ((question = LineAfterLast(prompt, marker))) {
            report = std::string(background) + '\n' + std::string(prompt.substr(0, prompt.rfind(marker)));
            break;
        }
    }
    const Figures figures = FiguresIn(report);
    std::string line = question ? FreshestLine({ReplyTo(*question, report, figures)}) : "";
    if (line.empty())
        line = FreshestLine(SituationsIn(report, figures));
    // With a figure "gold" of 12, "{gold}" becomes "12". A placeholder whose figure was not found
    // stays in the line.
    for (const auto& [name, value] : figures)
        line = ReplaceAll(line, '{' + name + '}', std::to_string(value));
    return line;
}

ChatScript::Figures ChatScript::FiguresIn(std::string_view report) const {
    Figures figures;
    for (const auto& [name, lead] : _rules.figures) {
        const std::string_view rest = LineAfterLast(report, lead).value_or("");
        // The digits must follow the lead directly, since from_chars skips no blanks: after the
        // lead "Score: ", "42 points" gives 42. If no number can be read, the figure is left out.
        if (int value = 0; std::from_chars(rest.data(), rest.data() + rest.size(), value).ec == std::errc())
            figures[name] = value;
    }
    return figures;
}

std::string ChatScript::TopicOf(std::string_view question) const {
    if (Trim(question).empty())
        return _rules.silence;
    const std::string words = SpacedWords(question);
    std::string best = Contains(question, "?") ? _rules.otherQuestion : _rules.otherRemark;
    size_t bestStrength = 0;
    for (const Cue& topic : _rules.topics) {
        // Strictly greater, so the earlier topic wins a tie and a topic without a match never
        // replaces the default.
        if (const size_t strength = MatchStrength(topic, words); strength > bestStrength) {
            bestStrength = strength;
            best = topic.key;
        }
    }
    return best;
}

std::string ChatScript::ReplyTo(std::string_view question, std::string_view report, const Figures& figures) const {
    const std::string topic = TopicOf(question);
    const std::vector<std::string> held = HeldSituations(report, figures);
    // The first reply in the rules' order wins when its topic matches and its situation holds.
    // Otherwise the topic itself is the key.
    for (const Reply& reply : _rules.replies)
        if (reply.topic == topic && std::ranges::count(held, reply.situation) > 0)
            return reply.key;
    return topic;
}

std::vector<std::string> ChatScript::HeldSituations(std::string_view report, const Figures& figures) const {
    const std::string words = SpacedWords(report);
    const auto holds = [&](const Cue& cue) {
        const auto figure = figures.find(cue.figure);
        const bool isInRange = figure != figures.end() && figure->second >= cue.from && figure->second <= cue.to;
        // Both conditions must hold, and an empty one counts as met. A cue that names a figure
        // fails when the report lacks it; the bounds from and to are inclusive.
        return (cue.figure.empty() || isInRange) && (cue.words.empty() || MatchStrength(cue, words) > 0);
    };
    std::vector<std::string> keys;
    for (const Cue& situation : _rules.situations)
        if (holds(situation) && std::ranges::count(keys, situation.key) == 0)
            keys.push_back(situation.key);
    return keys;
}

std::vector<std::string> ChatScript::SituationsIn(std::string_view report, const Figures& figures) const {
    const std::vector<std::string> keys = HeldSituations(report, figures);
    // An urgent situation speaks alone, the first in the rules' order. Otherwise the lines of all
    // held situations compete.
    for (const Cue& situation : _rules.situations)
        if (situation.urgent && std::ranges::count(keys, situation.key) > 0)
            return {situation.key};
    return keys.empty() ? std::vector{_rules.otherRemark} : keys;
}

std::string ChatScript::FreshestLine(const std::vector<std::string>& keys) {
    std::vector<std::string> lines;
    for (const std::string& key : keys)
        lines.insert(lines.end(), _lines[key].begin(), _lines[key].end());
    const auto lastUse = [this](const std::string& line) { return _lastUse[line]; };
    // A line not used yet counts as 0. With last uses 3, 0 and 0, the two zeros stay and one is
    // drawn. Once all have been used, the numbers differ and the line unused for longest is taken.
    const int oldest = lastUse(*std::ranges::min_element(lines, {}, lastUse));
    std::erase_if(lines, [&](const std::string& line) { return lastUse(line) != oldest; });

    const std::string& chosen = lines[_random.Range(0, static_cast<int>(lines.size()))];
    _lastUse[chosen] = ++_useCount;
    return chosen;
}

} // namespace Platform
