/*
 * Shows and hides a panel through its own canvas, found on first use and then kept.
 */
#include "flow/ui/BaseUI.h"

#include "platform/ui/Canvas.h"

namespace Game {

void BaseUI::Open() {
    MyCanvas().SetEnabled(true);
}

void BaseUI::Close() {
    MyCanvas().SetEnabled(false);
}

Canvas& BaseUI::MyCanvas() {
    if (!_canvas)
        _canvas = Host().Get<Canvas>();
    return *_canvas;
}

} // namespace Game
