// The engine's standard interface toolkit, in one include (see Widget.h for the design).
#pragma once

#include "platform/widgets/Event.h"
#include "platform/widgets/FilledImage.h"
#include "platform/widgets/ImmediateGui.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/Widget.h"
