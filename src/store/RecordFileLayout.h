#pragma once

#include <string_view>

// Whether the content of a reminder file is in the record layout rather than the legacy text of
// line pairs. It is when it holds at least one whole 82-byte record and every whole record
// (a torn tail is ignored, as the load ignores it) has:
//   - both length bytes within their fields,
//   - no line-end or other control byte anywhere in its two fields (a field holds text, or zeros
//     where nothing was ever written; only the two length bytes may be small numbers),
//   - a DateInfo whose text before its first "|" is a date text of two or three numbers.
// A legacy text has a line end every one or two short lines; in the record layout a line end can
// sit only on a length byte, which a CR LF pair (two bytes side by side) never fits and LF-only
// lines fit only when every name line is exactly 50 and every date line exactly 30 characters.
bool looksLikeRecordFile(std::string_view content);
