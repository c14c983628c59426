// The windows that dialogs appear in. A window is as tall as its content, up to the space between the town's bars;
// then the Scroll in it gives way.
#pragma once

#include "engine/ui/node.h"

class Dialog;

// A wide window under a title, whose close button calls Hide.
void Window(Dialog& dialog, Node title, Node body);

// The same with another way to close: CloseButton().OnClick(...).
void Window(Dialog& dialog, Node title, Node close, Node body);

// A narrow window for a message or a question, which is left through its own buttons.
void Prompt(Dialog& dialog, Node body);
