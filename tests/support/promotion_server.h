#pragma once

#include <memory>
#include <string>
#include <vector>

// A real HTTP server on loopback. While it lives, the game's settings name it as the promotion server.
// It answers "{}" to every POST and 404 to every GET until it is told otherwise.
class PromotionServer {
 public:
  static constexpr const char* INIT_PATH = "/rpc/mobile/other/main/init/v2/";

  enum class Manner { Whole, CutShort, Silent };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;  // of a redirect
    Manner manner = Manner::Whole;
  };

  PromotionServer();
  ~PromotionServer();

  void Serve(const std::string& path, Reply reply);

  static std::string Png(int width, int height);

  // Serves a plain PNG picture, and returns its address.
  std::string ServePicture(const std::string& path, int width, int height);

  // From now on connections are refused.
  void Stop();

  std::string Url(const std::string& path) const;

  // What has arrived so far: "GET /path", or "POST /path name=value&name=value".
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
