/*
 * Builds the store and mail links and hands them to one process-wide opener. The link builders
 * return an empty string for settings they refuse, and open_link turns that into false, so the
 * open_ calls need no checks of their own. An installed opener comes first, then the check for a
 * missing display, then SDL.
 */
#include "platform/links.h"

#include <SDL.h>

#include <utility>

#include "platform/settings.h"

namespace pf {
namespace {

// Built on first use, so it is ready whenever it is called; an empty function means SDL opens the
// link.
Url_opener& opener() {
  static Url_opener o;
  return o;
}

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The host goes into the link unencoded, so '/', ':', '@' and '?' must be refused here.
bool host_name(std::string_view h) {
  if (h.empty() || h.size() > 253 || h.front() == '.' || h.front() == '-') return false;
  for (unsigned char c : h)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '-'))
      return false;
  return true;
}

bool no_display() {
  // SDL reports no current driver until video is initialised, hence the second look at the
  // environment.
  const char* current = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (current && SDL_strcmp(current, "dummy") == 0) || (asked && SDL_strcmp(asked, "dummy") == 0);
}

}  // namespace

std::string percent_encode(std::string_view value) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // Unsigned, so bytes from 0x80 up still index hex within 0 to 15: 0xC3 gives "%C3".
  for (unsigned char c : value) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string store_link(const std::string& host, const std::string& package_id) {
  if (package_id.empty() || !host_name(host)) return "";
  return "https://" + host + "/store/apps/details?id=" + percent_encode(package_id);
}

std::string feedback_link(const std::string& mail, std::string_view subject) {
  const auto at = mail.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= mail.size() ||
      mail.find('@', at + 1) != std::string::npos)
    return "";
  // Each half is encoded apart to keep the "@" literal; a local part "a+b" becomes "a%2Bb".
  std::string link = "mailto:" + percent_encode(std::string_view(mail).substr(0, at)) + "@" +
                     percent_encode(std::string_view(mail).substr(at + 1));
  if (!subject.empty()) link += "?subject=" + percent_encode(subject);
  return link;
}

bool open_link(const std::string& url) {
  if (url.empty()) return false;
  // Asked before the display check, so a replacement still receives links under the dummy driver.
  if (opener()) {
    opener()(url);
    return true;
  }
  // With no display (headless runs, tests) there is nothing to open it on.
  if (no_display()) return true;
  // The outcome is the system's business; a failure changes nothing in the game.
  SDL_OpenURL(url.c_str());
  return true;
}

bool open_store_page() { return open_link(store_link(settings().store_host, settings().package_id)); }

bool open_feedback_mail(std::string_view subject) {
  return open_link(feedback_link(settings().feedback_mail, subject));
}

void set_url_opener(Url_opener o) { opener() = std::move(o); }

}  // namespace pf
