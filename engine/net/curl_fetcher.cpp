/*
 * Runs HTTP downloads on a background thread through libcurl's multi interface. A request is
 * checked on the caller's thread, wrapped in a transfer and queued under a mutex; the worker takes
 * it from the queue, drives it together with the others and publishes the outcome in the state it
 * shares with the caller's download. The caller can give up through that same state, which the
 * worker checks on each round. Shutdown joins the thread first and then completes whatever was
 * left, so a waiting caller still gets an answer.
 */
#include "engine/net/curl_fetcher.hpp"

#include <curl/curl.h>

#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_address.hpp"

namespace rw::net {
namespace {

constexpr long MaxRedirects = 5;
// Longest wait between rounds when no socket activity or wakeup ends it sooner, so also roughly
// how long an idle transfer may go on after being abandoned.
constexpr int PollMilliseconds = 100;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// One transfer as the worker sees it.
struct Transfer {
  Transfer(HttpGet request, std::shared_ptr<DownloadState> state)
      : request(std::move(request)), state(std::move(state)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle must already be detached from the multi handle here; the worker removes it before
  // it lets go of a transfer.
  ~Transfer() {
    if (easy != nullptr) {
      curl_easy_cleanup(easy);
    }
  }

  HttpGet request;
  std::shared_ptr<DownloadState> state;
  CURL* easy = nullptr;
  std::string body;
  bool overLimit = false;
  std::array<char, CURL_ERROR_SIZE> errorText{};
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body stays within the limit: with a limit of 10 and 8 bytes
  // held, a chunk of 3 is refused and the body stays at 8.
  if (transfer->body.size() + bytes > transfer->request.maxBytes) {
    transfer->overLimit = true;
    return 0;  // anything short of `bytes` aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int progress(void* user, curl_off_t /*dlTotal*/, curl_off_t /*dlNow*/, curl_off_t /*ulTotal*/,
             curl_off_t /*ulNow*/) {
  // A nonzero result makes libcurl abort the transfer.
  return static_cast<Transfer*>(user)->state->abandoned() ? 1 : 0;
}

// Hands libcurl raw pointers to the transfer, its error buffer and its callbacks' data, so the
// object must keep its address while the handle lives; that is why it is not copyable and travels
// by unique_ptr. The first option refused ends the chain and the transfer is not started.
bool configure(Transfer& t) {
  t.easy = curl_easy_init();
  if (t.easy == nullptr) {
    return false;
  }
  CURL* e = t.easy;
  // This limit lets libcurl refuse a reply by its announced length; receive also counts the bytes,
  // for replies that announce none.
  const auto maxBytes = static_cast<curl_off_t>(t.request.maxBytes);
  return curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str()) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_MAXREDIRS, MaxRedirects) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                          static_cast<long>(t.request.connectTimeout.count())) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.totalTimeout.count())) ==
             CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, maxBytes) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &receive) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &progress) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText.data()) == CURLE_OK;
}

HttpReply finish(Transfer& t, CURLcode code) {
  HttpReply reply;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.body = std::move(t.body);
  const std::string limit = "reply larger than " + std::to_string(t.request.maxBytes) + " bytes";
  // Tested first because the abort from receive reaches us as a plain write error, which would
  // hide the real reason.
  if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = limit;
  } else if (code != CURLE_OK) {
    // The buffer holds the more detailed message when libcurl wrote one; the generic text for the
    // code is the fallback.
    reply.error = t.errorText[0] != '\0' ? std::string(t.errorText.data()) : curl_easy_strerror(code);
  } else if (reply.status >= 400) {
    // libcurl counts a 404 as a completed transfer, so the status has to be judged here. The body
    // is kept with the error.
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
  }
  return reply;
}

}  // namespace

// Owns the thread and the multi handle. The mutex guards the queue and the stop flag; the multi
// handle is driven by the worker alone, apart from wakeups, until the thread is joined.
struct CurlFetcher::Worker {
  Worker() : multi(curl_multi_init()) {
    // Started in the body, once the members that run() uses have been constructed.
    thread = std::thread([this] { run(); });
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    // After the join no other thread touches the lists, so they are read below without the lock.
    thread.join();
    const HttpReply stopped{false, 0, {}, "the downloader was shut down"};
    for (auto& t : running) {
      curl_multi_remove_handle(multi, t->easy);
      t->state->complete(stopped);
    }
    for (auto& t : incoming) {
      t->state->complete(stopped);
    }
    // Frees the easy handles, already detached above, before the multi handle is cleaned up.
    running.clear();
    curl_multi_cleanup(multi);
  }

  void submit(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    // Ends the worker's poll early, so a new request need not wait out the interval.
    curl_multi_wakeup(multi);
  }

  void run() {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stopping) {
          return;
        }
        while (!incoming.empty()) {
          start(std::move(incoming.front()));
          incoming.pop_front();
        }
      }
      int active = 0;
      curl_multi_perform(multi, &active);
      collectFinished();
      dropAbandoned();
      curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
    }
  }

  void start(std::unique_ptr<Transfer> t) {
    if (!configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
      // Completing the state here matters: the transfer is destroyed on return, and its requester
      // would otherwise poll forever.
      t->state->complete(HttpReply{false, 0, {}, "cannot start the transfer"});
      return;
    }
    running.push_back(std::move(t));
  }

  void collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      for (auto it = running.begin(); it != running.end(); ++it) {
        if ((*it)->easy == message->easy_handle) {
          // Copied out first, because the message does not outlive the removal of its handle.
          const CURLcode code = message->data.result;
          curl_multi_remove_handle(multi, (*it)->easy);
          (*it)->state->complete(finish(**it, code));
          running.erase(it);
          // The erase invalidated the iterator, and a handle belongs to one transfer, so the
          // search ends.
          break;
        }
      }
    }
  }

  // A transfer whose requester has gone waits for nothing: it ends at once rather than at its
  // next progress call.
  void dropAbandoned() {
    std::erase_if(running, [this](const std::unique_ptr<Transfer>& t) {
      if (!t->state->abandoned()) {
        return false;
      }
      // Detached before erase_if destroys the transfer and its easy handle.
      curl_multi_remove_handle(multi, t->easy);
      t->state->complete(HttpReply{false, 0, {}, "abandoned"});
      return true;
    });
  }

  CURLM* multi;
  std::mutex mutex;
  bool stopping = false;
  std::deque<std::unique_ptr<Transfer>> incoming;
  std::vector<std::unique_ptr<Transfer>> running;  // touched by the worker thread only
  std::thread thread;
};

CurlFetcher::CurlFetcher() {
  // Must come before the worker, whose constructor already calls libcurl.
  initialiseCurlOnce();
  worker_ = std::make_unique<Worker>();
}

// Defined here because unique_ptr needs the complete Worker type to destroy it.
CurlFetcher::~CurlFetcher() = default;

Download CurlFetcher::get(HttpGet request) {
  if (!isHttpAddress(request.url)) {
    return Download::failed(request.url, "only http and https addresses can be fetched");
  }
  // Copies the address before the request is moved away on the next line. The transfer and the
  // returned download then share this state.
  auto state = std::make_shared<DownloadState>(request.url);
  worker_->submit(std::make_unique<Transfer>(std::move(request), state));
  return Download(state);
}

}  // namespace rw::net
