/*
 * Checks what firing a callback returns and passes on, how its name is stored, and how the last
 * error text changes and notifies. The helper callbacks count their calls in file-level variables.
 */
#include "engine/SERVICE/callback.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"

namespace ZAN {
namespace {

int gSeen = 0;
void* gSeenArgument = nullptr;
int fRecord(void* argument) {
  ++gSeen;
  gSeenArgument = argument;
  // Differs from the 0 of an empty callback, so a passed-on result can be recognised.
  return 7;
}

TEST(Callback, FireRules) {
  gSeen = 0;
  EXPECT_EQ(fFire(nullptr), RC_MISSING);

  std::unique_ptr<ZS_CALLBACK> empty(fCreateCallback(nullptr, nullptr, nullptr));
  EXPECT_EQ(empty->fFire(), 0);
  EXPECT_EQ(gSeen, 0);

  int owner = 0, other = 0;
  std::unique_ptr<ZS_CALLBACK> full(fCreateCallback(&fRecord, nullptr, &owner));
  EXPECT_EQ(full->fFire(), 7);
  EXPECT_EQ(gSeenArgument, &owner);
  // An argument given to the call takes the place of the stored one.
  EXPECT_EQ(full->fFire(&other), 7);
  EXPECT_EQ(gSeenArgument, &other);
  EXPECT_EQ(full->fFire(fKeyArgument(4)), 7);
  // The key travels as the pointer's own value, not as an address.
  EXPECT_EQ(reinterpret_cast<intptr_t>(gSeenArgument), 4);
}

TEST(Callback, NameIsCopiedAndNullMeansEmpty) {
  std::unique_ptr<ZS_CALLBACK> unnamed(fCreateCallback(&fRecord, nullptr, nullptr));
  EXPECT_TRUE(unnamed->name.empty());
  char text[] = "label";
  std::unique_ptr<ZS_CALLBACK> named(fCreateCallback(&fRecord, text, nullptr));
  // Changing the source afterwards shows that the name is a copy.
  text[0] = 'X';
  EXPECT_EQ(named->name, "label");
}

int gErrors = 0;
int fCountError(void*) { return ++gErrors; }

TEST(LastError, StartsWithBuildTextAndEachErrorReplacesIt) {
  // Holds only if nothing in the process has set an error before.
  EXPECT_EQ(fGetLastError(), "Created with Zanthor2 30.07.12");
  zcON_ERROR = fCreateCallback(&fCountError, nullptr, nullptr);
  fSetLastError("Cant load res ");
  EXPECT_EQ(fGetLastError(), "Cant load res ");
  fSetLastError("Main repository is empty");
  EXPECT_EQ(fGetLastError(), "Main repository is empty");
  EXPECT_EQ(gErrors, 2);
  delete zcON_ERROR;
  // Cleared so that later errors do not fire the deleted callback.
  zcON_ERROR = nullptr;
}

}  // namespace
}  // namespace ZAN
