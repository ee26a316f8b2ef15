#include <pugixml.hpp>

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/resources/plist/plist_values.h"

namespace ZAN {

namespace {

int64_t fFloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to the given proleptic Gregorian date; the month is
// already normalised to 1..12, the day may be anything.
int64_t fDaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = fFloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + (day - 1);
}

}  // namespace

void PlistDate::set(const pugi::xml_node& element) { set(element.first_child().value()); }

void PlistDate::set(const char* text) {
  // Fields the text leaves unread keep the values of the epoch's start.
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second);
  const int64_t monthIndex = int64_t(month) - 1;
  const int64_t fullYear = year + fFloorDiv(monthIndex, 12);
  const int64_t normalisedMonth = monthIndex - fFloorDiv(monthIndex, 12) * 12 + 1;
  const int64_t total = fDaysFromCivil(fullYear, normalisedMonth, day) * 86400 + int64_t(hour) * 3600 +
                        int64_t(minute) * 60 + second;
  if (total < 0 || total > std::numeric_limits<int32_t>::max()) {
    throw std::runtime_error("PlistDate::set() date invalid");
  }
  seconds_ = static_cast<int32_t>(total);
}

}  // namespace ZAN
