#pragma once

#include <memory>
#include <string>

#include "engine/device/service.h"

namespace engine {

/// A request that runs in the background. Dropping it cancels it.
class Download {
public:
    virtual ~Download() = default;

    virtual bool isDone() const = 0;
    /// Read these only once it is done. The error is empty after a success, the text after a failure.
    virtual const std::string& error() const = 0;
    virtual const std::string& text() const = 0;
};

class Web : public Service<Web> {
public:
    /// For small documents: a long answer counts as a failure.
    virtual std::unique_ptr<Download> download(const std::string& address) = 0;
};

}  // namespace engine
