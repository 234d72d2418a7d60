#pragma once

#include "engine/device/web.h"

namespace platform {

/// Downloads over HTTP and HTTPS, each on a thread of its own, with certificates checked.
class CurlWeb : public engine::Web {
public:
    static constexpr std::size_t kLongestAnswerBytes = 64 * 1024;

    std::unique_ptr<engine::Download> download(const std::string& address) override;
};

}  // namespace platform
