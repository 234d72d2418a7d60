#pragma once

#include <filesystem>
#include <string_view>

/// A file of `tests/fixtures`, wherever the tests run from.
std::filesystem::path fixturePath(std::string_view name);
