/*
 * Judges received bytes by prefix: nothing or "sho" is incomplete, "show\n" shows, "show\n!" or
 * "hide" is ignored.
 */
#include "platform/ShowRequest.h"

ShowRequestVerdict judgeShowRequest(std::string_view received) {
    if (received == ShowRequestMessage) {
        return ShowRequestVerdict::Show;
    }
    return ShowRequestMessage.starts_with(received) ? ShowRequestVerdict::Incomplete
                                                    : ShowRequestVerdict::Ignored;
}
