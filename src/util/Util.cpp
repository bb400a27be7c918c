// Device and formatting utilities shared by the screens.
#include "util/Util.h"
