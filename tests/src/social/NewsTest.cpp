/*
 * Covers the news texts on their own, then the news popup built from them. NewsTexts gives an
 * item's age and decides whether its link may be opened; the popup tests check that an item obeys
 * that decision and that expanding and collapsing keeps the list's heights consistent. ShowNews
 * dates its items by the fixture's clock, so the ages don't depend on the real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "src/social/topbar/NewsPopupView.h"
#include "src/social/topbar/NewsTexts.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

TEST(NewsTexts, AgesInWholeDays) {
    // The current time is in milliseconds but an item's time is in seconds, hence the division by
    // 1000.
    const std::int64_t now = 1'800'000'000'000;
    const std::int64_t nowSeconds = now / 1000;
    // 90,000 s are 25 hours, which is one whole day; an hour gives no whole day and reads as
    // Today.
    EXPECT_EQ(NewsTexts::Age(now, nowSeconds - 90'000), "1 day ago");
    EXPECT_EQ(NewsTexts::Age(now, nowSeconds - 3 * 86'400), "3 days ago");
    EXPECT_EQ(NewsTexts::Age(now, nowSeconds - 3600), "Today");
    EXPECT_EQ(NewsTexts::Age(now, nowSeconds + 86'400 * 2), "Today") << "a time in the future";
}

TEST(NewsTexts, OnlyHttpsLinksOpen) {
    // A link opens if its scheme is https in any letter case, a host follows and there is no space
    // in it. Other schemes and plain http are refused.
    const std::pair<const char*, bool> links[] = {
        {"https://example.org/season", true},
        {"HTTPS://example.org", true},
        {"http://example.org", false},
        {"javascript:alert(1)", false},
        {"instagram://user?x", false},
        {"https://", false},
        {"https://a b", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [link, opens] : links) EXPECT_EQ(NewsTexts::OpenableLink(link).has_value(), opens) << link;
}

class NewsPopupTest : public SocialFixture {
protected:
    // NewsPopupView::ShowNews hands back no popup here, so it is looked up among the open ones;
    // the result is null if none was opened.
    NewsPopupView* ShowNews(int items, const std::string& link) {
        NewsArray news;
        news.success = true;
        for (int i = 0; i < items; ++i) {
            NewsData d;
            d.id = 10 + i;
            d.title = "Season " + std::to_string(i);
            d.body = "More tracks.";
            d.link = link;
            d.dt = static_cast<int>(clock_->now / 1000 - 90'000);
            news.news.push_back(d);
        }
        NewsPopupView::ShowNews(news);
        auto open = Open<NewsPopupView>();
        return open.empty() ? nullptr : open.front();
    }
};

TEST_F(NewsPopupTest, ALinkThatIsNotHttpsIsNeitherShownNorOpened) {
    // The list of opened URLs is static and may hold entries from earlier tests, so the test
    // compares against its size at the start.
    const std::size_t opened = engine::Application::openedURLs().size();
    NewsPopupView* popup = ShowNews(1, "http://example.org/promo");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items().size(), 1u);
    NewsItemView* item = popup->items()[0].Get();
    EXPECT_EQ(item->_timeAgo.Get()->text(), "1 day ago");
    EXPECT_FALSE(item->_linkButton.Get()->gameObject()->activeSelf());
    // Invokes the click event directly, past the hidden button: the handler itself must refuse the
    // link too.
    item->_linkButton.Get()->onClick.Invoke();
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
    popups_->CloseAllPopups();
    // Lets the closed popup go, so that the next lookup finds the new one.
    runtime_->Step();

    popup = ShowNews(1, "https://example.org/promo");
    ASSERT_NE(popup, nullptr);
    item = popup->items()[0].Get();
    ASSERT_TRUE(item->_linkButton.Get()->gameObject()->activeSelf());
    item->_linkButton.Get()->Press();
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://example.org/promo");
}

TEST_F(NewsPopupTest, ExpandingAnItemScrollsToItAndCollapsingRestoresTheHeights) {
    NewsPopupView* popup = ShowNews(4, "");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items().size(), 4u);
    NewsItemView* second = popup->items()[1].Get();
    engine::RectTransform* content = popup->_contentRect.Get();
    engine::RectTransform* itemRect = second->gameObject()->GetComponent<engine::RectTransform>();
    // Both heights are taken before the first expansion, as the values that collapsing must
    // restore.
    const float contentHeight = content->sizeDelta().y;
    const float itemHeight = itemRect->sizeDelta().y;

    second->ShowNewsBody();
    // The second of four items has index 1, and 1 - 1/4 = 0.75. The target is set at once, while
    // the heights need the steps below to change.
    EXPECT_FLOAT_EQ(popup->targetScroll(), 0.75f);
    for (int i = 0; i < 60; ++i) runtime_->Step();
    EXPECT_GT(content->sizeDelta().y, contentHeight);
    EXPECT_TRUE(second->bodyExpanded());

    second->ShowNewsBody();
    for (int i = 0; i < 60; ++i) runtime_->Step();
    // The heights must return to their starting values, otherwise each expansion would leave the
    // list a little longer or shorter.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, contentHeight);
    EXPECT_FLOAT_EQ(itemRect->sizeDelta().y, itemHeight);
}

}  // namespace
}  // namespace mx::test
