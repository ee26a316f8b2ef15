#pragma once
// Checks that a reader refuses a faulty source with a telling message.

#include <gtest/gtest.h>

#include <string>

namespace tools::test {

// Calls read(text) and expects an Error whose message contains `message`.
template <typename Error, typename Read>
void expectRejected(Read read, const char* text, const char* message) {
  try {
    read(text);
    ADD_FAILURE() << "accepted: " << text;
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
  }
}

}  // namespace tools::test
