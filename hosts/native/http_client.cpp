/*
 * Performs an HTTP request with libcurl functions looked up at run time, so the program does not
 * link to them. OpenCurl loads the table once, and the rest of the code reaches libcurl through
 * it. Perform sets up a transfer, RunToEnd drives it until it ends or a stop is requested, and
 * Collect gathers the body meanwhile. Failure at any of these stages comes out as an empty Answer.
 */
#include "hosts/native/http_client.h"

#include "hosts/native/late_library.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr std::size_t MaxBodySize = 4 << 20;
constexpr int PollMilliseconds = 1000;

// What of libcurl a client calls.
struct Curl {
  // Must stay the first member: the initialisers below run in order of declaration and look their
  // functions up in it.
  LateLibrary library{"libcurl.so.4"};
#define HAPPO_FIND(name) decltype(&::name) name = library.Find<decltype(::name)>(#name)
  HAPPO_FIND(curl_global_init);
  HAPPO_FIND(curl_easy_init);
  HAPPO_FIND(curl_easy_setopt);
  HAPPO_FIND(curl_easy_getinfo);
  HAPPO_FIND(curl_easy_cleanup);
  HAPPO_FIND(curl_multi_init);
  HAPPO_FIND(curl_multi_add_handle);
  HAPPO_FIND(curl_multi_perform);
  HAPPO_FIND(curl_multi_poll);
  HAPPO_FIND(curl_multi_wakeup);
  HAPPO_FIND(curl_multi_info_read);
  HAPPO_FIND(curl_multi_remove_handle);
  HAPPO_FIND(curl_multi_cleanup);
  HAPPO_FIND(curl_slist_append);
  HAPPO_FIND(curl_slist_free_all);
#undef HAPPO_FIND
};

// Null if libcurl or a function of it is missing.
const Curl* OpenCurl() {
  // Built on the first call, even if several threads arrive together; a failed load is remembered
  // and not tried again.
  static const Curl curl;
  return curl.library.whole() ? &curl : nullptr;
}

void FreeHeaders(curl_slist* list) { OpenCurl()->curl_slist_free_all(list); }
void CloseTransfer(CURL* transfer) { OpenCurl()->curl_easy_cleanup(transfer); }

// Returning less than `count` makes libcurl fail the transfer. The limit is 4 << 20 = 4194304
// bytes: with 4194300 held, 4 more are taken but 5 end it.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  if (body.size() + count > MaxBodySize) return 0;
  body.append(bytes, count);
  return count;
}

bool IsOnThisMachine(std::string_view url) {
  return url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost");
}

Owned<curl_slist, FreeHeaders> HeadersOf(const Curl& curl, const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    // libcurl copies the line, so the temporary text may go at once.
    list = curl.curl_slist_append(list, Cat(name, ": ", value).c_str());
  }
  return Owned<curl_slist, FreeHeaders>(list);
}

}  // namespace

void CloseConnections(CURLM* connections) { OpenCurl()->curl_multi_cleanup(connections); }

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {
  if (const Curl* curl = OpenCurl()) {
    curl->curl_global_init(CURL_GLOBAL_DEFAULT);
    connections_.reset(curl->curl_multi_init());
  }
}

// Certificates are verified and redirects are not followed: both are libcurl's defaults.
Answer HttpClient::Perform(const HttpRequest& request, std::stop_token stop) {
  if (!connections_) return {};
  const Curl& curl = *OpenCurl();
  // Declared before the transfer and so freed after it, because libcurl keeps the pointer to the
  // list without copying it.
  const auto headers = HeadersOf(curl, request);
  const Owned<CURL, CloseTransfer> owner(curl.curl_easy_init());
  CURL* transfer = owner.get();
  // Hides the global function of the same name, so the calls below go through the loaded library.
  const auto curl_easy_setopt = curl.curl_easy_setopt;
  std::string body;
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  // The proxy that the environment names could not reach a local service.
  if (IsOnThisMachine(request.url)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
  curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
  // The body is not copied either, but `request` outlives the transfer. This option alone would
  // make the request a POST; CURLOPT_CUSTOMREQUEST keeps the method asked for.
  if (!request.body.empty()) curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.c_str());
  // Keeps libcurl from using signals for timeouts, which do not suit a thread.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
  if (!RunToEnd(transfer, stop)) return {};

  // A status such as 404 still counts as a finished transfer, so it reaches ToAnswer with its
  // body.
  long status = 0;
  curl.curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  return ToAnswer(static_cast<int>(status), body);
}

bool HttpClient::RunToEnd(CURL* transfer, std::stop_token stop) {
  const Curl& curl = *OpenCurl();
  CURLM* multi = connections_.get();
  // Runs on the thread that requests the stop. A wakeup that comes before the poll makes the next
  // poll return at once, so a stop need not wait out PollMilliseconds.
  const std::stop_callback wake(stop, [&curl, multi] { curl.curl_multi_wakeup(multi); });
  curl.curl_multi_add_handle(multi, transfer);
  int running = 0;
  while (curl.curl_multi_perform(multi, &running) == CURLM_OK && running &&
         !stop.stop_requested()) {
    curl.curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
  }
  int unread = 0;
  // The handle holds one transfer at a time, so the message is about this one; a transfer stopped
  // midway has none and counts as failed.
  const CURLMsg* end = curl.curl_multi_info_read(multi, &unread);
  // Read before the transfer is removed, which invalidates the message.
  const bool succeeded = end && end->data.result == CURLE_OK;
  curl.curl_multi_remove_handle(multi, transfer);
  return succeeded;
}

}  // namespace happo
