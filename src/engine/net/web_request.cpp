/*
 * Fetches web addresses through libcurl, which is loaded while the program runs. `Get` sets up a
 * Transfer and `Post` adds a form to it, but nothing moves until the caller asks `IsDone`, which
 * takes the transfer one step further. Its end, good or bad, passes through `Finish`, which
 * records the verdict and frees the handles. `Error` and `Body` are therefore final once `IsDone`
 * returns true.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/log.h"

namespace {

// libcurl and the TLS libraries under it hold several megabytes, and a game with no server makes no
// request: so they are loaded when the first address is read or the first request made, and stay.
struct Curl {
  // Types come from curl's header by `decltype`, which names the functions without linking to
  // them.
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) urlCleanup = nullptr;
  decltype(&curl_url_set) urlSet = nullptr;
  decltype(&curl_url_get) urlGet = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_strerror) multiStrerror = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;

  // Null, once logged, where the library or one of its functions is missing.
  static const Curl* Get() {
    // Loaded once, on the first call. A failure is kept too, so it is logged once and not tried
    // again.
    static const std::optional<Curl> curl = Load();
    return curl ? &*curl : nullptr;
  }

 private:
  static constexpr const char* LIBRARY = "libcurl.so.4";

  static std::optional<Curl> Load() {
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      Log::Error("no web requests: {}", dlerror());
      return std::nullopt;
    }
    Curl curl;
    const char* missing = nullptr;
    // Looks one function up and notes the first name that is absent; the search goes on, and the
    // check after the list decides.
    const auto find = [&]<class Function>(Function*& function, const char* name) {
      function = reinterpret_cast<Function*>(dlsym(library, name));
      if (!function && !missing) missing = name;
    };
    find(curl.url, "curl_url");
    find(curl.urlCleanup, "curl_url_cleanup");
    find(curl.urlSet, "curl_url_set");
    find(curl.urlGet, "curl_url_get");
    find(curl.free, "curl_free");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiStrerror, "curl_multi_strerror");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiCleanup, "curl_multi_cleanup");
    if (missing) {
      Log::Error("no web requests: {} has no {}", LIBRARY, missing);
      return std::nullopt;
    }
    return curl;
  }
};

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_SUCCESS_STATUS = 200;
constexpr long LAST_SUCCESS_STATUS = 299;

struct WebParts {
  std::string host;  // empty unless the address is http or https
  bool hasLogin = false;
};

// Splits an address with curl's own parser, so that the checks here and the request read it alike.
// Whatever cannot be parsed, or has another scheme, gives empty parts.
WebParts ReadWebAddress(std::string_view url) {
  // Text with no scheme, such as the name of a file, needs no parser.
  if (url.find('\0') != std::string_view::npos || url.find(':') == std::string_view::npos) return {};
  const Curl* curl = Curl::Get();
  if (!curl) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl->url(), curl->urlCleanup);
  if (!parts) return {};
  if (curl->urlSet(parts.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return {};
  const auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl->urlGet(parts.get(), which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    // Curl allocated the text, so curl must free it. The returned string is a copy made before
    // `owned` lets go.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl->free);
    return text;
  };
  const std::string scheme = part(CURLUPART_SCHEME).value_or("");
  if (scheme != "http" && scheme != "https") return {};
  return {part(CURLUPART_HOST).value_or(""), part(CURLUPART_USER) || part(CURLUPART_PASSWORD)};
}

// The host that a web address names; empty for any other text.
std::string WebHost(std::string_view url) { return ReadWebAddress(url).host; }

bool IsLoopback(const std::string& host) { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

// Encodes text for a form: letters, digits and the plain marks stay, a space becomes a plus, and
// other bytes become % and two hex digits. "a b&c" gives "a+b%26c".
std::string Escape(std::string_view text) {
  constexpr std::string_view PLAIN_MARKS = "-._~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // `isascii` comes first because `isalnum` depends on the locale and could accept bytes above
    // 127.
    if ((isascii(byte) && std::isalnum(byte)) || PLAIN_MARKS.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      escaped += letter == ' ' ? "+" : fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

}  // namespace

// One request and its curl handles. Curl is given the address of this object for `Receive`, so it
// must stay where it is and cannot be copied.
struct WebRequest::Transfer {
  Transfer(const std::string& url, WebLimits limits) : maxBytes(limits.bytes) {
    const std::string host = WebHost(url);
    if (host.empty()) {
      Finish("not an http or https address");
      return;
    }
    curl = Curl::Get();
    // The address was read with the library, so it is there.
    easy = curl->easyInit();
    multi = curl->multiInit();
    if (!easy || !multi) {
      Finish("cannot start a request");
      return;
    }
    curl->easySetopt(easy, CURLOPT_URL, url.c_str());
    // The limit is set for redirects as well, so that an answer cannot lead to another kind of
    // address.
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Curl takes 0 as no time limit, so a limit that rounds down to 0, such as 0.0004 s, becomes 1
    // ms.
    curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl->easySetopt(easy, CURLOPT_WRITEDATA, this);
    if (IsLoopback(host)) curl->easySetopt(easy, CURLOPT_PROXY, "");
    curl->multiAddHandle(multi, easy);
  }
  ~Transfer() { Close(); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Taking fewer bytes than were offered ends the transfer with a write error.
  static std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The body never grows past `maxBytes`, so the subtraction cannot wrap. With a limit of 100
    // and 90 bytes held, 10 more fit and 11 are refused.
    if (count > transfer.maxBytes - transfer.body.size()) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void Advance() {
    if (isDone) return;
    int count = 0;
    if (const CURLMcode trouble = curl->multiPerform(multi, &count)) return Finish(curl->multiStrerror(trouble));
    // There is one transfer in `multi`, so one message tells its end. The verdict is worked out
    // before `Finish` runs, since it still needs the easy handle that `Finish` frees.
    if (const CURLMsg* message = curl->multiInfoRead(multi, &count)) Finish(Verdict(message->data.result));
  }

  std::string Verdict(CURLcode result) const {
    // `Receive` refuses bytes only for their number, so a write error is reported as an answer
    // that is too large.
    if (result == CURLE_WRITE_ERROR) return fmt::format("the answer is larger than {} bytes", maxBytes);
    if (result != CURLE_OK) return curl->easyStrerror(result);
    long status = 0;
    curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status >= FIRST_SUCCESS_STATUS && status <= LAST_SUCCESS_STATUS ? "" : fmt::format("HTTP status {}", status);
  }

  // An empty verdict means success and keeps the body; any other drops what had arrived, so a
  // failed request shows no partial answer.
  void Finish(std::string verdict) {
    isDone = true;
    error = std::move(verdict);
    if (!error.empty()) body.clear();
    Close();
  }

  // Runs again from the destructor after `Finish`, which is why the handles are swapped for null.
  // The easy handle has to leave `multi` before either is cleaned up.
  void Close() {
    if (!curl) return;
    if (multi && easy) curl->multiRemoveHandle(multi, easy);
    curl->easyCleanup(std::exchange(easy, nullptr));
    curl->multiCleanup(std::exchange(multi, nullptr));
  }

  const Curl* curl = nullptr;
  std::size_t maxBytes;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  bool isDone = false;
  std::string error;
  std::string body;
};

bool IsWebAddress(std::string_view url) { return !WebHost(url).empty(); }

// Stricter than `IsWebAddress`: it also turns down spaces, control characters, backslashes, and a
// user name or password in the address. The characters are checked first because the parser is
// told to allow spaces.
bool IsWebPage(std::string_view url) {
  const auto isMisleading = [](char letter) {
    // As a signed char, a byte above 127 would be negative and count as a control character.
    const auto byte = static_cast<unsigned char>(letter);
    return byte <= ' ' || byte == 0x7f || letter == '\\';
  };
  if (std::ranges::any_of(url, isMisleading)) return false;
  const WebParts parts = ReadWebAddress(url);
  return !parts.host.empty() && !parts.hasLogin;
}

WebRequest WebRequest::Get(const std::string& url, WebLimits limits) {
  WebRequest request;
  request._transfer = std::make_shared<Transfer>(url, limits);
  return request;
}

WebRequest WebRequest::Post(const std::string& url, const WebForm& form, WebLimits limits) {
  // `Get` has only prepared the transfer, so the form can still be added before the first
  // `IsDone`.
  WebRequest request = Get(url, limits);
  const Transfer& transfer = *request._transfer;
  // `easy` is null when the setup has already failed. Curl must copy the fields, as the encoded
  // text is gone after this statement.
  if (transfer.easy) transfer.curl->easySetopt(transfer.easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
  return request;
}

// Call it again and again, such as once a frame: without these calls the request makes no
// progress.
bool WebRequest::IsDone() {
  _transfer->Advance();
  return _transfer->isDone;
}

const std::string& WebRequest::Error() const { return _transfer->error; }

const std::string& WebRequest::Body() const { return _transfer->body; }

// Joins the fields in the form's own order: a = 1 and b = "x y" give "a=1&b=x+y". Names and values
// are escaped, so an & or = inside them cannot split a field.
std::string EncodeForm(const WebForm& form) {
  std::string text;
  for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return text;
}
