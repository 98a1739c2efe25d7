#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Name and value pairs, sent in this order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebLimits {
  float seconds = 10;
  std::size_t bytes = 8 << 20;
};

// Whether an address is http or https with a host, and so safe to fetch.
bool IsWebAddress(std::string_view url);

// Whether it is also fit to show a person: with no login before its host, and no blank,
// backslash or control character, which could make one address pass for another.
bool IsWebPage(std::string_view url);

// An HTTP request under way. It speaks only http and https, redirects included. Dropping it cancels it.
class WebRequest {
 public:
  static WebRequest Get(const std::string& url, WebLimits limits = {});
  static WebRequest Post(const std::string& url, const WebForm& form, WebLimits limits = {});

  // Moves the transfer along without blocking; ask once a frame.
  bool IsDone();

  // Empty on success. Error statuses and broken limits are errors too.
  const std::string& Error() const;
  const std::string& Body() const;

 private:
  struct Transfer;
  std::shared_ptr<Transfer> _transfer;
};

// The form as it is sent: application/x-www-form-urlencoded.
std::string EncodeForm(const WebForm& form);
