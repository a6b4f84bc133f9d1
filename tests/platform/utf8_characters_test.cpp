/*
 * Checks that platform::UseUtf8Characters() changes only the character type of the process's
 * locale. Each case sets a starting locale, notes its number and message categories, makes the
 * call and compares. The locale is shared by the whole process, so it is put back to "C" after
 * each case.
 */
#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

#include "platform/utf8_characters.h"

namespace {

struct LocaleCase {
  const char* name;
  const char* test;
  // The character type afterwards: the same language's in UTF-8, else the neutral one.
  const char* characterType;
};

class Utf8CharactersCases : public testing::TestWithParam<LocaleCase> {
 protected:
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(Utf8CharactersCases, CharactersAreUtf8AndTheRestStaysTheUsers) {
  if (std::setlocale(LC_ALL, GetParam().name) == nullptr)
    GTEST_SKIP() << GetParam().name << " is not installed";
  // setlocale returns a pointer to storage that a later call may overwrite, so the names are
  // copied before anything changes.
  const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
  const std::string messages = std::setlocale(LC_MESSAGES, nullptr);

  platform::UseUtf8Characters();

  EXPECT_STRCASEEQ(nl_langinfo(CODESET), "UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), GetParam().characterType);
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numbers);
  EXPECT_EQ(std::setlocale(LC_MESSAGES, nullptr), messages);
}

INSTANTIATE_TEST_SUITE_P(Locales, Utf8CharactersCases,
                         testing::Values(LocaleCase{"C", "unset", "C.UTF-8"},
                                         LocaleCase{"POSIX", "posix", "C.UTF-8"},
                                         LocaleCase{"en_US.ISO-8859-1", "latin1", "en_US.UTF-8"},
                                         LocaleCase{"th_TH", "thai_tis620", "th_TH.UTF-8"},
                                         LocaleCase{"th_TH.UTF-8", "thai_utf8", "th_TH.UTF-8"},
                                         LocaleCase{"C.UTF-8", "c_utf8", "C.UTF-8"}),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                           // Test names allow only letters, digits and underscores, which
                           // "en_US.ISO-8859-1" would break.
                           return std::string(info.param.test);
                         });

}  // namespace
