#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/net/web_request.h"
#include "modules/common/singleton.h"
#include "modules/server/records.h"

namespace Dravo::Module::Server {

// The promotion server's client. An answer comes in a later frame, and is empty after any failure.
// When the settings name no host, nothing is sent and every answer is a record of defaults.
class ServerManager final : public PersistentSingleton<ServerManager> {
 public:
  template <class Record>
  using Answer = Callback<const std::optional<Record>&>;

  void InitRequest(Answer<InitResponse> callback);
  void LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                      Answer<LogResponse> callback = {});
  void LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                       Answer<LogResponse> callback = {});
  void LogEventRequest(const std::string& eventName, const std::string& type,  // "show" or "click"
                       Answer<LogResponse> callback = {});

  // Posts to a whole address. The record is an InitResponse or a LogResponse.
  template <class Record>
  void RequestToServer(const std::string& url, WebForm form, Answer<Record> callback);
  template <class Record>
  void RequestToServer(const std::string& url, Answer<Record> callback) {
    RequestToServer<Record>(url, CreateBaseWWWForm(), std::move(callback));
  }

  static WebForm CreateBaseWWWForm();
  static WebForm CreateLogBaseWWWForm();
  static std::string ByteToString(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

  // Whom the game speaks to, and how it introduces itself.
  static std::string SERVER();
  static std::string PackageName();
  static std::string AppVersion();
  static std::string OS() { return "android"; }

  // The server's time by now; 0 without a start-up record.
  std::int64_t CurrentTimeMS() const;

  // The last start-up record: empty before the first answer and after a failure.
  std::optional<InitResponse> initResponse;

  bool ShowLog = false;  // logs every request and answer
  WebLimits limits{.seconds = 10, .bytes = 1 << 20};

 private:
  void SendLog(std::string_view kind, const WebForm& fields, Answer<LogResponse> callback);

  template <class Record>
  Routine CWaitForResponse(std::string url, WebForm form, Answer<Record> callback);

  double _initTime = 0;
};

}  // namespace Dravo::Module::Server

using Dravo::Module::Server::ServerManager;
