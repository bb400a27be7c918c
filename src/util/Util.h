// Device and formatting utilities shared by the screens.
#pragma once
