#pragma once

// The application title: the caption of every message box, and the name of the single-instance
// lock.
inline constexpr const char* ApplicationTitle = "Tervalo";
