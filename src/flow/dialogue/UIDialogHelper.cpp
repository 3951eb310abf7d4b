#include "flow/dialogue/UIDialogHelper.h"

#include "platform/base/Text.h"
#include "platform/ui/TextLabel.h"

namespace Game::UIDialogHelper {
namespace {

constexpr const char* HiddenTag = "<color=#00000000>";
constexpr const char* EndTag = "</color>";

// True inside a character of several bytes, where no tag may go.
bool IsMidCharacter(const std::string& text, size_t index) {
    return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
}

// An empty pair of tags after each bracket keeps the text's own characters from being read as mark-up.
std::string Verbatim(std::string_view text) {
    return ReplaceAll(text, "<", fmt::format("<{}{}", HiddenTag, EndTag));
}

} // namespace

Routine ShowDialog(std::string dialog, Ref<TextLabel> label, float secondsPerCharacter,
                   std::function<void(std::string)> onShowDialogFinished) {
    // A literal label holds the whole text from the start and is told how much of it to show.
    const bool isLiteral = label && label->format.literal;
    if (isLiteral)
        label->SetText(dialog);
    std::size_t characters = 0;
    for (size_t shown = 0; label && shown <= dialog.size(); ++shown) {
        if (IsMidCharacter(dialog, shown))
            continue;
        if (isLiteral)
            label->shownCharacters = characters++;
        else
            label->SetText(Verbatim(dialog.substr(0, shown)) + HiddenTag + Verbatim(dialog.substr(shown)) + EndTag);
        co_await WaitForSeconds(secondsPerCharacter);
    }
    if (label && isLiteral)
        label->shownCharacters.reset();
    if (label && onShowDialogFinished)
        onShowDialogFinished(label->Text());
}

} // namespace Game::UIDialogHelper
