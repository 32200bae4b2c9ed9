#pragma once
// Opening the store page and the feedback mail of the rating prompts. The
// addresses are settings; every value put into a link is percent-encoded and
// the link is handed to the system's opener (SDL_OpenURL), never to a shell.
// The game neither waits for nor checks the outcome.
#include <functional>
#include <string>
#include <string_view>

namespace pf {

// Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
std::string percent_encode(std::string_view value);

// "https://HOST/store/apps/details?id=ID"; "" when the host or the id is
// empty or the host is not a plain host name.
std::string store_link(const std::string& host, const std::string& package_id);
// "mailto:LOCAL@DOMAIN?subject=SUBJECT"; "" unless the address is one
// non-empty local part and one non-empty domain around a single "@".
std::string feedback_link(const std::string& mail, std::string_view subject);

// Hands a link to the opener; an empty link opens nothing. True when handed.
bool open_link(const std::string& url);
// The two links from the settings (store_host, package_id, feedback_mail).
bool open_store_page();
bool open_feedback_mail(std::string_view subject);

// Replaces the system opener (tests record instead); empty restores it.
using Url_opener = std::function<void(const std::string& url)>;
void set_url_opener(Url_opener opener);

}  // namespace pf
