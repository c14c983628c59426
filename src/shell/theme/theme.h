// Everything that a layout is written with. Layouts take their colours, sizes and type from here.
#pragma once

#include "shell/theme/buttons.h"
#include "shell/theme/palette.h"
#include "shell/theme/pieces.h"
#include "shell/theme/text.h"
#include "shell/theme/window.h"
