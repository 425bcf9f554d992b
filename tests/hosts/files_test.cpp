/*
 * Checks that a mapped file gives back its exact bytes, and that an empty file, a missing one and
 * a folder all read as empty.
 */
#include "hosts/native/files.h"

#include <gtest/gtest.h>

#include "tests/hosts/scratch_folder.h"

namespace happo {
namespace {

TEST(MappedFileTest, HoldsTheFileAsItIsAndNothingForWhatCannotBeMapped) {
  const ScratchFolder folder;
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string bytes("font\0data\xff", 10);
  ASSERT_TRUE(WritePrivateFile(folder / "full", bytes));
  ASSERT_TRUE(WritePrivateFile(folder / "empty", ""));
  EXPECT_EQ(MappedFile(folder / "full").bytes(), bytes);
  EXPECT_EQ(MappedFile(folder / "empty").bytes(), "");
  EXPECT_EQ(MappedFile(folder / "missing").bytes(), "");
  EXPECT_EQ(MappedFile(folder / "").bytes(), "");  // a folder
}

}  // namespace
}  // namespace happo
