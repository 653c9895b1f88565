/*
 * Checks that CachedPicture reads its resource on the first get and hands out the same pixmap
 * afterwards, that a failed read is retried, and that EditorPicture shares one cache.
 */
#include "mainwindow/pictures.h"

#include <gtest/gtest.h>

namespace zubrak {
namespace {

TEST(Pictures, ThePictureIsReadFromTheResourcesOnceThenShared) {
  CachedPicture picture(":/Editor.png");
  const QPixmap first = picture.get();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(220, 45));
  // An equal cacheKey means the same pixmap data is returned, not a second copy.
  EXPECT_EQ(picture.get().cacheKey(), first.cacheKey());
  EXPECT_EQ(picture.reads(), 1);
}

TEST(Pictures, AMissingPictureIsLookedForAgainNextTime) {
  CachedPicture picture(":/no-such-picture.png");
  EXPECT_TRUE(picture.get().isNull());
  EXPECT_TRUE(picture.get().isNull());
  EXPECT_EQ(picture.reads(), 2);
}

TEST(Pictures, TheBannerGetterKeepsOnePicture) {
  const QPixmap banner = EditorPicture();
  const int reads = editorPictureCache().reads();
  EXPECT_EQ(EditorPicture().cacheKey(), banner.cacheKey());
  EXPECT_EQ(editorPictureCache().reads(), reads);
}

}  // namespace
}  // namespace zubrak
