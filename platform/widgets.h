// All that a screen builds with.
#pragma once

#include "platform/bar.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/rules/strings.h"
#include "platform/scroll_list.h"
#include "platform/slider.h"
#include "platform/text_field.h"
#include "platform/theme.h"
#include "platform/tween.h"
