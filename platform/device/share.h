#pragma once

#include <string>
#include <vector>

namespace plat::device {

// What the phone's share sheet is sent: a send intent of a type, with a subject and a
// text, offered in a chooser under a title.
struct share_request {
    std::string type;
    std::string subject;
    std::string text;
    std::string chooser_title;
};

// A desktop has no share sheet: the stand-in writes a log line with the subject, the text
// and the chooser's title, puts the text on the clipboard, and keeps the request for
// tests to read back. Its sheet closes at once, so the app has its focus back.
void share(const share_request& request);
const std::vector<share_request>& shares();

}  // namespace plat::device
