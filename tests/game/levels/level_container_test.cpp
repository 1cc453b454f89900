/*
 * Round-trips a list of levels through XML text and files, and checks the layout, the error
 * messages and what a failed save leaves behind. Save returns a value that tests true on failure,
 * while loading returns an optional container together with an error text. The tests therefore
 * assert false after a good save and look at the container after a load.
 */
#include "game/levels/level_container.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

TEST(LevelContainerTest, SavedFileLoadsBackTheSameLevelsInOrder) {
  testing::TempDir dir;
  LevelContainer container;
  // -0.1 and 3e-7 have no exact binary form, so equality after loading requires the writer to keep
  // enough digits.
  container.Levels = std::vector<Level>{{{1.5F, -0.1F, 3e-7F}, 2}, {{-400.25F, 0.0F, 12.0F}, -7}};
  const auto path = dir.path() / "levels.xml";
  ASSERT_FALSE(container.Save(path));
  const auto loaded = LevelContainer::Load(path);
  ASSERT_TRUE(loaded.container) << loaded.error;
  EXPECT_EQ(*loaded.container, container);
}

TEST(LevelContainerTest, FileLayoutIsTheStandardSerialisation) {
  LevelContainer container;
  container.Levels = std::vector<Level>{{{1.5F, 0.1F, 2.0F}, 3}};
  const std::string xml = container.toXml();
  // Searching backwards from position 0 can match only at the very start, so nothing may precede
  // the declaration.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0U) << xml;
  EXPECT_NE(xml.find("<LevelContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
            std::string::npos);
  // Line breaks and indentation are part of the match, so a change of nesting depth fails here
  // too.
  EXPECT_NE(xml.find("<StartPosition>\n        <x>1.5</x>\n        <y>0.1</y>\n        <z>2</z>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<DifficultyFactor>3</DifficultyFactor>"), std::string::npos);
}

TEST(LevelContainerTest, NullAndEmptyLevelsStayApart) {
  LevelContainer none;
  // A null list writes no element, while an empty one must write something that reads back as
  // present.
  EXPECT_EQ(none.toXml().find("Levels"), std::string::npos);
  const auto readNone = LevelContainer::LoadFromText(none.toXml());
  ASSERT_TRUE(readNone.container);
  EXPECT_FALSE(readNone.container->Levels);

  LevelContainer empty;
  empty.Levels.emplace();
  const auto readEmpty = LevelContainer::LoadFromText(empty.toXml());
  ASSERT_TRUE(readEmpty.container);
  ASSERT_TRUE(readEmpty.container->Levels);
  EXPECT_TRUE(readEmpty.container->Levels->empty());
}

TEST(LevelContainerTest, BadInputIsAnError) {
  // Each expected error is a fragment looked for anywhere in the message, so surrounding wording
  // may change.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"<UserData/>", "not a level container: the root is 'UserData'"},
      {"<LevelContainer><Levels>", "malformed XML"},
      {"<LevelContainer><Levels><Level><StartPosition><x>a</x><y>0</y><z>0</z></StartPosition>"
       "<DifficultyFactor>1</DifficultyFactor></Level></Levels></LevelContainer>",
       "level 0: 'x' must be a number, got 'a'"},
      {"<LevelContainer><Levels><Level><StartPosition><x>0</x><y>0</y><z>0</z></StartPosition>"
       "<DifficultyFactor>1.5</DifficultyFactor></Level></Levels></LevelContainer>",
       "'DifficultyFactor' must be a whole number"},
  };
  for (const auto& c : cases) {
    const auto result = LevelContainer::LoadFromText(c.text);
    EXPECT_FALSE(result.container) << c.text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
  EXPECT_FALSE(LevelContainer::Load("/nonexistent/levels.xml").container);
}

TEST(LevelContainerTest, AFailedSaveLeavesTheOldFileWhole) {
  testing::TempDir dir;
  const auto path = dir.path() / "levels.xml";
  LevelContainer old;
  old.Levels = std::vector<Level>{{{1, 2, 3}, 4}};
  ASSERT_FALSE(old.Save(path));
  // A folder where the temporary file would go makes the save fail.
  std::filesystem::create_directory(dir.path() / ("levels.xml.tmp-" + std::to_string(::getpid())));
  // An empty list differs from the one saved level, so an overwrite would show in the comparison
  // below.
  LevelContainer next;
  next.Levels.emplace();
  EXPECT_TRUE(next.Save(path)) << "the temporary file cannot be created";
  // The target still reads as the old level because new content goes to the temporary file first.
  EXPECT_EQ(*LevelContainer::Load(path).container, old);
}

}  // namespace
}  // namespace ringway
