#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/storage/JsonFields.h"

namespace Platform {

// Picks a written line that fits a prompt. A prompt that holds a question is answered on the topic whose words match
// best, in the light of the situations that the report before it describes: the first reply that names that topic
// and one of them gives the lines. Any other prompt is taken as a report, and commented on with the lines of the
// situations that it describes. No line comes twice while another that fits is still unused.
class ChatScript {
public:
    struct Cue {
        std::string key;                  // of its lines
        std::vector<std::string> words{}; // words or phrases, of which one must occur; a final * allows any ending
        std::string figure{};             // a number of the report, which must lie in this range:
        int from = 0, to = INT_MAX;
        bool urgent = false; // a situation that pushes all others aside

        JSON_FIELDS(key, words, figure, from, to, urgent)
    };

    // A topic's answer in one situation.
    struct Reply {
        std::string topic, situation, key;

        JSON_FIELDS(topic, situation, key)
    };

    struct Rules {
        // The question is the rest of the line after the last of these.
        std::vector<std::string> questionAfter;
        // Each number's name, by which a line quotes it as {name}, and the text that comes before it in a report.
        std::map<std::string, std::string> figures;
        std::vector<Cue> topics, situations;
        std::vector<Reply> replies{};
        // Keys for when no topic matches.
        std::string silence, otherQuestion, otherRemark;

        JSON_FIELDS(questionAfter, figures, topics, situations, replies, silence, otherQuestion, otherRemark)
    };

    using Lines = std::map<std::string, std::vector<std::string>>;

    // Throws when the rules name a key that has no lines.
    ChatScript(Rules rules, Lines lines, std::uint64_t seed);

    // The background, where given, counts as part of the report before a question.
    std::string Answer(std::string_view prompt, std::string_view background = {});

private:
    using Figures = std::map<std::string, int>;

    Figures FiguresIn(std::string_view report) const;
    std::string TopicOf(std::string_view question) const;
    // Every situation that holds, urgent or not, in the order of the rules.
    std::vector<std::string> HeldSituations(std::string_view report, const Figures& figures) const;
    std::vector<std::string> SituationsIn(std::string_view report, const Figures& figures) const;
    std::string ReplyTo(std::string_view question, std::string_view report, const Figures& figures) const;
    std::string FreshestLine(const std::vector<std::string>& keys);

    Rules _rules;
    Lines _lines;
    RandomGenerator _random;
    std::map<std::string, int> _lastUse; // by line; 0 is never
    int _useCount = 0;
};

} // namespace Platform
