/*
 * Builds form posts for the promotion server and passes the decoded answers on. The requests
 * gather their fields and meet in CWaitForResponse, a routine that sends, waits, decodes and calls
 * back. InitRequest also keeps the answer together with the moment it came, and CurrentTimeMS
 * counts on from that pair. Log requests add their fields to a base form of their own, whose key
 * names differ from those of CreateBaseWWWForm.
 */
#include "modules/server/server_manager.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "modules/common/language.h"
#include "modules/common/settings.h"

namespace Dravo::Module::Server {
namespace {

std::string Language() { return Core::LanguageProvider::IsKorean() ? "korean" : "english"; }

// Where in the game a promotion was shown or clicked, and which.
WebForm Placement(int home, int list, int banner, int popup, const char* packageField, const std::string& package) {
  return {{"home", std::to_string(home)},
          {"list", std::to_string(list)},
          {"banner", std::to_string(banner)},
          {"popup", std::to_string(popup)},
          {packageField, package}};
}

}  // namespace

std::string ServerManager::SERVER() {
  return fmt::format("http://{}:{}", Settings::Current().serverHost, Settings::Current().serverPort);
}

std::string ServerManager::PackageName() { return Settings::Current().applicationId; }

std::string ServerManager::AppVersion() { return TEN_HEROES_VERSION; }

WebForm ServerManager::CreateBaseWWWForm() {
  return {{"package_name", PackageName()}, {"os", OS()}, {"language", Language()}};
}

WebForm ServerManager::CreateLogBaseWWWForm() {
  return {{"package", PackageName()}, {"os", OS()}, {"country", Language()}};
}

void ServerManager::InitRequest(Answer<InitResponse> callback) {
  // Moment and record are stored before the caller is told, so its callback can already use
  // CurrentTimeMS. A failed answer clears the earlier record too.
  const auto keep = [this, callback](const std::optional<InitResponse>& answer) {
    _initTime = Time::Unscaled();
    initResponse = answer;
    callback(answer);
  };
  RequestToServer<InitResponse>(SERVER() + "/rpc/mobile/other/main/init/v2/", {this, keep});
}

void ServerManager::LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                                   Answer<LogResponse> callback) {
  SendLog("show", Placement(home, list, banner, popup, "popup_package", popupPackage), std::move(callback));
}

void ServerManager::LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                                    Answer<LogResponse> callback) {
  SendLog("click", Placement(home, list, banner, popup, "click_package", clickPackage), std::move(callback));
}

void ServerManager::LogEventRequest(const std::string& eventName, const std::string& type,
                                    Answer<LogResponse> callback) {
  SendLog("event", {{"event_name", eventName}, {"type", type}}, std::move(callback));
}

void ServerManager::SendLog(std::string_view kind, const WebForm& fields, Answer<LogResponse> callback) {
  WebForm form = CreateLogBaseWWWForm();
  form.insert(form.end(), fields.begin(), fields.end());
  RequestToServer(fmt::format("{}/rpc/mobile/advertise/{}", SERVER(), kind), std::move(form), std::move(callback));
}

std::int64_t ServerManager::CurrentTimeMS() const {
  constexpr double MILLISECONDS = 1000;
  if (!initResponse) return 0;
  // With a record time of 5000, an answer taken at 10.0 and a clock now at 12.5, this gives 5000 +
  // 2500 = 7500.
  return initResponse->time + static_cast<std::int64_t>((Time::Unscaled() - _initTime) * MILLISECONDS);
}

template <class Record>
void ServerManager::RequestToServer(const std::string& url, WebForm form, Answer<Record> callback) {
  StartRoutine(CWaitForResponse(url, std::move(form), std::move(callback)));
}

// Address, form and callback are taken by value, because the routine outlives the call that
// started it and must own them.
template <class Record>
Routine ServerManager::CWaitForResponse(std::string url, WebForm form, Answer<Record> callback) {
  if (Settings::Current().serverHost.empty()) {
    // Even without a host the callback waits a frame, so a caller can count on not being called
    // back from inside its own request.
    co_await NextFrame();
    callback(Record());
    co_return;
  }

  if (ShowLog) Log::Info("<color=blue>Request :</color> url:{}\n{}", url, EncodeForm(form));
  WebRequest request = WebRequest::Post(url, form, limits);
  co_await Until([&request] { return request.IsDone(); });

  std::optional<Record> answer;
  if (request.Error().empty()) {
    if (ShowLog) Log::Info("<color=green>Response :</color> {}", request.Body());
    answer = Decode<Record>(request.Body());
  }
  // An answer that arrived but could not be decoded is treated like a failed request: it is
  // logged, and the callback still runs, with nothing in it.
  if (!answer) {
    Log::Error("<color=red>Error :</color> {}", request.Error().empty() ? "unreadable answer" : request.Error());
  }
  callback(answer);
}

// The bodies are here, so another record type needs its own line, besides one for Decode.
template void ServerManager::RequestToServer(const std::string&, WebForm, Answer<InitResponse>);
template void ServerManager::RequestToServer(const std::string&, WebForm, Answer<LogResponse>);

}  // namespace Dravo::Module::Server
