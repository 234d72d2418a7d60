/*
 * Fetches web pages with libcurl without blocking the game. CurlWeb::download() returns an object
 * whose worker thread runs the whole transfer and then sets a flag; the game polls isDone() and
 * reads the text or the error after that. Destroying the download asks the worker to stop and
 * waits for it.
 */
#include "platform/services/curl_web.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
/// The longest that dropping a download keeps the game waiting.
constexpr int kPollMilliseconds = 20;

std::size_t appendWithinLimit(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& text = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR, which
    // finish() turns into its own message. An answer of exactly 65536 bytes still fits.
    if (text.size() + count > CurlWeb::kLongestAnswerBytes) return 0;
    text.append(bytes, count);
    return count;
}

void configure(CURL* request, const std::string& address, std::string& destination) {
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not lead from a secure address to an open one.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes HTTP statuses of 400 and above count as errors, instead of delivering the error page
    // as text.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals, which don't mix with transfers on several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a cancelled request waits for its name lookup to end.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendWithinLimit);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &destination);
}

// Drives one transfer through the multi interface, because a blocking curl_easy_perform() could
// not look at the stop token between steps.
CURLcode fetch(const std::string& address, std::string& destination, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    // Declared after the driver, so it is cleaned up before it.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!driver || !request) return CURLE_FAILED_INIT;
    configure(request.get(), address, destination);
    curl_multi_add_handle(driver.get(), request.get());

    int count = 0;
    while (curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        // Wakes on network activity or after the poll interval, so a stop request is noticed even
        // on a silent connection.
        curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    // A transfer that was stopped early has left no message, and counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request.get());
    return result;
}

class CurlDownload : public engine::Download {
public:
    explicit CurlDownload(const std::string& address)
        : worker_([this, address](const std::stop_token& stop) { finish(fetch(address, text_, stop)); }) {}

    bool isDone() const override { return done_; }
    const std::string& error() const override { return error_; }
    const std::string& text() const override { return text_; }

private:
    void finish(CURLcode result) {
        if (result != CURLE_OK) {
            error_ = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
            // Drops whatever part of the answer arrived before the failure.
            text_.clear();
        }
        // Must come last: once the game sees the flag, it may read both strings without a lock.
        done_ = true;
    }

    // The worker's until `done_` is set.
    std::string text_, error_;
    std::atomic<bool> done_ = false;
    /// Last, so that it starts after the members that it writes and is joined before they go.
    std::jthread worker_;
};

}  // namespace

std::unique_ptr<engine::Download> CurlWeb::download(const std::string& address) {
    // The static runs curl's global setup once, before the first worker starts.
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlDownload>(address);
}

}  // namespace platform
