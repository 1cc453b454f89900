/*
 * Serves a folder over HTTP on loopback from a thread of its own and spoils the answers for the
 * paths listed in the settings. Each GET goes through one handler, which resolves the path to a
 * file under the root, reads and rewrites its text, notes the request and sends either that text
 * or the fault's version of it. The request list and the stop flag are shared between the handlers
 * and the owner under one mutex. Stopping raises the flag first, so that held answers wake up and
 * the join need not wait out their hold.
 */
#include "tests/tools/fault_server.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace ringway::tools {
namespace {

constexpr std::size_t OversizedBytes = std::size_t{3} << 20;
constexpr int HugeSide = 2048;

void appendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

/// A PNG of HugeSide pixels a side with a pattern that still compresses below the picture limit.
const std::string& hugePicture() {
  // Encoded on first use and then kept; the initialisation of a local static is thread-safe, so
  // handlers asking at the same time share one result.
  static const std::string png = [] {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(HugeSide) * HugeSide * 3);
    for (int y = 0; y < HugeSide; ++y) {
      for (int x = 0; x < HugeSide; ++x) {
        // Three bytes a pixel, row after row: x = 5, y = 1 starts at (2048 + 5) * 3 = 6159.
        unsigned char* p = &pixels[(static_cast<std::size_t>(y) * HugeSide + x) * 3];
        // The largest coordinate gives 2047 / 8 = 255, so both gradients fit a byte without
        // wrapping.
        p[0] = static_cast<unsigned char>(x / 8);
        p[1] = static_cast<unsigned char>(y / 8);
        p[2] = static_cast<unsigned char>(((x / 64) + (y / 64)) % 2 == 0 ? 40 : 200);
      }
    }
    std::string bytes;
    stbi_write_png_to_func(&appendBytes, &bytes, HugeSide, HugeSide, 3, pixels.data(), HugeSide * 3);
    return bytes;
  }();
  return png;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string contentType(const std::string& path) {
  if (path.ends_with(".xml")) {
    return "text/xml";
  }
  if (path.ends_with(".png")) {
    return "image/png";
  }
  return "application/octet-stream";
}

}  // namespace

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty `from` is found at every position, so the loop would never end. This is also how an
  // unset rewriteFrom leaves the files as they are.
  if (from.empty()) {
    return text;
  }
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// root_ is made from settings_, as the parameter has been moved from by then; this needs settings_
// to be declared before root_.
FaultServer::FaultServer(FaultServerSettings settings)
    : settings_(std::move(settings)), root_(std::filesystem::weakly_canonical(settings_.folder)) {
  http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    answer(request, response);
  });
  // Binding also listens: requests queue from here on, before the thread accepts them.
  port_ = http_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    throw std::runtime_error("cannot bind a loopback port");
  }
  thread_ = std::thread([this] { http_.listen_after_bind(); });
  // `stop` only reaches a server that has started listening.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!http_.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

FaultServer::~FaultServer() {
  stop();
}

void FaultServer::stop() {
  {
    // Set under the mutex that `hold` checks it with; otherwise a handler between its check and
    // its sleep could miss the notification and stay for the whole hold.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  http_.stop();
  // A second call, such as the destructor's after an explicit stop, finds the thread already
  // joined.
  if (thread_.joinable()) {
    thread_.join();
  }
}

std::string FaultServer::base() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> FaultServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FaultServer::note(const std::string& line) {
  std::lock_guard lock(mutex_);
  requests_.push_back(line);
}

std::filesystem::path FaultServer::fileFor(const std::string& path) const {
  // Only files below the served folder: a ".." or a link out of it finds nothing.
  std::error_code error;
  // The leading "/" is dropped because joining an absolute path would replace the root instead of
  // extending it.
  std::filesystem::path file = std::filesystem::weakly_canonical(root_ / path.substr(1), error);
  // Compares whole path components, so a root of /srv/data does not match /srv/data2/x, as a plain
  // text prefix would.
  const auto [rootEnd, fileAt] = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
  if (error || rootEnd != root_.end() || !std::filesystem::is_regular_file(file, error)) {
    return {};
  }
  return file;
}

std::string FaultServer::servedText(const std::string& path) const {
  const std::filesystem::path file = fileFor(path);
  if (file.empty()) {
    return {};
  }
  std::string text = readFile(file);
  return path.ends_with(".xml") ? replaceAll(std::move(text), settings_.rewriteFrom, base()) : text;
}

// Waits until slowHold has passed or `stop` is called. The wait releases the mutex, so other
// requests can be noted meanwhile.
void FaultServer::hold() {
  std::unique_lock lock(mutex_);
  stopping_.wait_for(lock, settings_.slowHold, [this] { return stopped_; });
}

void FaultServer::answer(const httplib::Request& request, httplib::Response& response) {
  const std::string& path = request.path;
  const auto fault = settings_.faults.find(path);
  const std::string body = servedText(path);
  if (fault != settings_.faults.end() && fault->second != Fault::None) {
    // Noted before answering, so a request whose client gives up during a hold is still listed.
    note(path + " " + std::string(faultName(fault->second)));
    answerWithFault(fault->second, path, body, response);
    return;
  }
  // An empty body may also come from an empty file, which is served with 200; only a path that
  // leads to no file gets the 404.
  if (body.empty() && fileFor(path).empty()) {
    note(path + " 404");
    response.status = 404;
    return;
  }
  note(path + " 200");
  response.set_content(body, contentType(path));
}

void FaultServer::answerWithFault(Fault fault, const std::string& path, const std::string& body,
                                  httplib::Response& response) {
  const std::string type = contentType(path);
  switch (fault) {
    case Fault::None:
      response.set_content(body, type);
      break;
    case Fault::Missing:
      response.status = 404;
      break;
    case Fault::ServerError:
      response.status = 500;
      response.set_content("<h1>Internal Server Error</h1>", "text/html");
      break;
    case Fault::Slow:
      hold();
      response.set_content(body, type);
      break;
    case Fault::Truncated: {
      // Announces the whole file, sends half of it and closes the connection.
      const std::string half = body.substr(0, body.size() / 2);
      response.set_content_provider(body.size(), type,
                                    [half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(half.data(), half.size());
                                      return false;
                                    });
      break;
    }
    case Fault::Closed: {
      const std::string half = body.substr(0, body.size() / 2);
      response.set_chunked_content_provider(type, [half](std::size_t offset, httplib::DataSink& sink) {
        if (offset == 0) {
          sink.write(half.data(), half.size());
          return true;
        }
        return false;  // the connection goes before the closing chunk
      });
      break;
    }
    case Fault::Oversized: {
      std::string big = body;
      // Pads the real file with spaces, which XML allows after the root element, so a settings
      // file is wrong in its size alone. A longer body would be cut to this size.
      big.resize(OversizedBytes, ' ');
      response.set_content(big, type);
      break;
    }
    case Fault::NotXml:
      response.set_content("Service temporarily unavailable, try again later", "text/plain");
      break;
    case Fault::WrongShape:
      response.set_content("<html><body><h1>It works!</h1></body></html>", "text/html");
      break;
    case Fault::Empty:
      response.set_content("", type);
      break;
    case Fault::HugePicture:
      response.set_content(hugePicture(), "image/png");
      break;
    case Fault::RedirectToFile: {
      const std::filesystem::path file = fileFor(path);
      // Without such a file, the redirect names the place under the root where it would have been.
      response.set_redirect("file://" + (file.empty() ? root_ / path.substr(1) : file).string());
      break;
    }
  }
}

}  // namespace ringway::tools
