/*
 * Serves prepared HTTP replies on loopback from a background thread, and builds PNG pictures with
 * zlib alone. Serve fills a map by path, and Answer logs each request and looks its reply up
 * there, both under one mutex. Stop has to wake the silent replies before the thread can be
 * joined.
 */
#include "support/promotion_server.h"

#include <httplib.h>
#include <zlib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "modules/common/settings.h"

namespace {

constexpr const char* HOST = "127.0.0.1";

std::string BigEndian(std::size_t number) {
  // Highest byte first, as PNG wants its numbers: 640 becomes 0, 0, 2, 128. Only the low 32 bits
  // are kept.
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

const Bytef* BytesOf(const std::string& text) { return reinterpret_cast<const Bytef*>(text.data()); }

std::string PngChunk(const std::string& type, const std::string& data) {
  // The checksum covers the type and the data but not the length, so even the empty IEND chunk has
  // one.
  const std::string checked = type + data;
  return BigEndian(data.size()) + checked + BigEndian(crc32_z(0, BytesOf(checked), checked.size()));
}

std::string GreyPng(int width, int height) {
  std::string rows;
  // Each row opens with a filter byte of 0, for no filter. A 2 x 2 picture thus takes 6 bytes
  // before packing.
  for (int y = 0; y < height; ++y) rows += '\0' + std::string(width, '\x80');
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  // size goes in as the room available and comes back as the length used, to which the buffer is
  // then cut.
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(rows), rows.size());
  packed.resize(size);

  // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
  const std::string eightBitGrey("\x08\0\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitGrey) +
         PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

}  // namespace

struct PromotionServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const bool isPost = request.method == "POST";
    std::unique_lock lock(mutex);
    // Logged before any wait, so Requests also shows a request that is still without its reply.
    requests.push_back(request.method + " " + request.path + (isPost ? " " + request.body : ""));
    // A copy, because the wait below gives up the mutex and Serve may replace the entry meanwhile.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"{}", isPost ? 200 : 404};
    if (reply.manner == Manner::Silent) stopping.wait(lock, [this] { return isStopped; });

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.manner != Manner::CutShort) return response.set_content(reply.body, "application/octet-stream");

    // Promises twice the body and breaks off after sending it once: for 10 bytes the client
    // expects 20. The body is copied in, as the provider runs after Answer has returned.
    const auto breakOff = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size());
      return false;
    };
    response.set_content_provider(2 * reply.body.size(), "application/octet-stream", breakOff);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;  // guards all below
  std::condition_variable stopping;
  bool isStopped = false;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
};

PromotionServer::PromotionServer() : _state(std::make_unique<State>()) {
  httplib::Server& server = _state->server;
  const auto answer = [this](const auto& request, auto& response) { _state->Answer(request, response); };
  // One request per connection, so none stays open idle.
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
  _state->port = server.bind_to_any_port(HOST);
  if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  Settings::Current().serverHost = HOST;
  Settings::Current().serverPort = _state->port;
}

PromotionServer::~PromotionServer() {
  Stop();
  Settings::Current().serverHost.clear();
}

void PromotionServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = std::move(reply);
}

std::string PromotionServer::Png(int width, int height) { return GreyPng(width, height); }

std::string PromotionServer::ServePicture(const std::string& path, int width, int height) {
  Serve(path, {GreyPng(width, height)});
  return Url(path);
}

void PromotionServer::Stop() {
  {
    const std::lock_guard lock(_state->mutex);
    // A test may call Stop before the destructor does; the second call must not join the thread
    // again. The inner block frees the mutex, which waiting answers need in order to finish.
    if (std::exchange(_state->isStopped, true)) return;
  }
  _state->stopping.notify_all();
  _state->server.stop();
  _state->thread.join();
}

std::string PromotionServer::Url(const std::string& path) const {
  return std::string("http://") + HOST + ":" + std::to_string(_state->port) + path;
}

std::vector<std::string> PromotionServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}
