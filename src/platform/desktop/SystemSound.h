#pragma once

#include "platform/AlertSound.h"

// The system's own sound player: the desktop's sound theme, or the Windows sound calls.
AlertSound& systemSound();
