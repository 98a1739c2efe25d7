#include "engine/net/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using testing::HasSubstr;

class WebRequestTest : public testing::Test {
 protected:
  WebRequestTest() {
    using httplib::Request, httplib::Response;
    _server.Get("/text", [](const Request&, Response& response) { response.body = std::string(100, 'a'); });
    _server.Get("/go", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    _server.Get("/round", [](const Request&, Response& response) { response.set_redirect("/round"); });
    _server.Get("/silent", [ended = _testEnded.get_future().share()](const Request&, Response&) { ended.wait(); });
    _server.Post("/echo", [](const Request& request, Response& response) {
      response.body = request.get_header_value("Content-Type") + " " + request.body;
    });
    site = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~WebRequestTest() override {
    _testEnded.set_value();
    _server.stop();
  }

  static WebRequest Finished(WebRequest request) {
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
  }

  std::string site;

 private:
  std::promise<void> _testEnded;
  httplib::Server _server;
  std::jthread _thread;
};

TEST_F(WebRequestTest, AGetFollowsRedirectsAndReachesLoopbackWithoutAProxy) {
  setenv("http_proxy", "http://127.0.0.1:1", true);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  const WebRequest request = Finished(WebRequest::Get(site + "/go?to=/text", {.bytes = 100}));
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body(), std::string(100, 'a'));
}

TEST_F(WebRequestTest, APostSendsItsFormEscapedAndInOrder) {
  const WebRequest request =
      Finished(WebRequest::Post(site + "/echo", {{"z", "a b&c=d+"}, {"name", "수"}, {"none", ""}}));
  EXPECT_EQ(request.Body(), "application/x-www-form-urlencoded z=a+b%26c%3Dd%2B&name=%EC%88%98&none=");
}

TEST_F(WebRequestTest, EveryFailureEndsWithAReasonAndNoBody) {
  const struct {
    std::string url;
    WebLimits limits;
    const char* reason;
  } cases[] = {
      {site + "/missing", {}, "404"},
      {site + "/text", {.bytes = 99}, "larger than 99"},
      {site + "/silent", {.seconds = 0.1f}, "Timeout"},
      {site + "/round", {}, "redirects"},
      {site + "/go?to=file:///etc/passwd", {}, "protocol"},
      {site + "/go?to=ftp://127.0.0.1:1/", {}, "protocol"},
      {"file:///etc/passwd", {}, "not an http"},
      {"", {}, "not an http"},
      {"http://127.0.0.1:1/", {}, "connect"},
  };
  for (const auto& [url, limits, reason] : cases) {
    const WebRequest request = Finished(WebRequest::Get(url, limits));
    EXPECT_THAT(request.Error(), HasSubstr(reason)) << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST(WebAddressTest, OnlyHttpAndHttpsWithAHostCount) {
  for (const char* url : {"http://example.org", "HTTPS://example.org:8443/a b?c=d"})
    EXPECT_TRUE(IsWebAddress(url)) << url;
  for (const char* url :
       {"example.org", "http://", "ftp://example.org", " http://example.org", "http://a.org/\r\nHost: b"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

}  // namespace
