#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/assembly.h"

namespace {

/// Gives every test the engine and game of a new process, whatever the tests before it in this one left behind.
class NewLaunchForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { app::beginLaunch(); }
};

}  // namespace

int main(int count, char** words) {
    testing::InitGoogleMock(&count, words);
    // The listeners take ownership.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<NewLaunchForEachTest>().release());
    return RUN_ALL_TESTS();
}
