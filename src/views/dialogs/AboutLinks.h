#pragma once

// The maker's credit and addresses that the About box shows and opens: the project's own,
// defined here and nowhere else.
namespace aboutLinks {

inline constexpr const char* CreditSign = "\xc2\xa9";  // the copyright sign
inline constexpr const char* MakerName = "Tervalo";
inline constexpr const char* MailAddress = "tervalo@example.org";
inline constexpr const char* WebHost = "https://tervalo.example.org";

inline constexpr const char* MailSubject = "?subject=from 'Tervalo' freeware...";
inline constexpr const char* DonationPath = "/software/donation.htm";
inline constexpr const char* FreewarePath = "/software/freeware.shtml";

}  // namespace aboutLinks
