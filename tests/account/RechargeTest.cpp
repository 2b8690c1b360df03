#include "AccountTest.h"
#include "account/RechargeCellView.h"
#include "account/SVGoodsModel.h"
#include "account/SVRechargeItem.h"
#include "account/SVRechargeRecordView.h"
#include "account/SVRechargeView.h"

namespace {

constexpr ui::Color kGrey = svkit::kSecondaryText;

class RechargeTest : public AccountTest {
protected:
    void SetUp() override { panel = host(SVRechargeView::create(), {375, 400}); }
    SVRechargeItem& tile(int index) {
        return static_cast<SVRechargeItem&>(*panel->collectionView().itemAtIndexPath({0, index}));
    }
    std::vector<bool> teal() {
        std::vector<bool> out;
        for (int i = 0; i < SVRechargeView::kPackCount; ++i)
            out.push_back(tile(i).layer().borderColor() == svkit::kTeal);
        return out;
    }
    static std::vector<bool> only(int index) {
        std::vector<bool> out(SVRechargeView::kPackCount, false);
        out[index] = true;
        return out;
    }
    std::shared_ptr<SVRechargeView> panel;
};

TEST_F(RechargeTest, NineFixedTilesTheFirstMarkedAndTheBorderFollowsClicks) {
    ASSERT_EQ(panel->collectionView().numberOfVisibleItems(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(tile(i).priceLabel().stringValue(), "$9.9");
        EXPECT_EQ(tile(i).infoLabel().stringValue(), "录音包60分钟");
        EXPECT_TRUE(ui.isShown(tile(i))) << i;
    }
    EXPECT_EQ(teal(), only(0));
    EXPECT_EQ(tile(1).layer().borderColor(), kGrey);
    EXPECT_EQ(tile(0).frame().size, SVRechargeView::kItemSize);

    // 120-point tiles 45 apart do not fit twice in the 275 points left of the right inset: one column.
    EXPECT_EQ(tile(1).frame().x(), tile(0).frame().x());
    ui.click(tile(2));
    EXPECT_EQ(teal(), only(2));
    ui.click(tile(1));
    EXPECT_EQ(teal(), only(1));

    panel->initUIData();
    EXPECT_EQ(teal(), only(0));
}

TEST_F(RechargeTest, ConfirmOnlyRunsItsBlockAndCancelHides) {
    int sure = 0;
    int cancel = 0;
    ui.click(tile(2));
    ui.click(panel->sureBtn());
    panel->setSureBlock([&] { ++sure; });
    ui.click(panel->sureBtn());
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(teal(), only(2));
    EXPECT_FALSE(panel->isHidden());

    ui.click(panel->cancelBtn());
    EXPECT_TRUE(panel->isHidden());
    panel->setHidden(false);
    panel->setCancelBlock([&] { ++cancel; });
    ui.click(panel->cancelBtn());
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(cancel, 1);
}

TEST_F(RechargeTest, ButtonsFollowTheLanguage) {
    EXPECT_EQ(panel->cancelBtn().title(), "取消");
    EXPECT_EQ(panel->sureBtn().title(), "确定");
    changeLanguage(2);
    EXPECT_EQ(panel->cancelBtn().title(), "Cancel");
    EXPECT_EQ(panel->sureBtn().title(), "OK");
}

TEST(SVRechargeRecordView, IsAnEmptyPanel) {
    platform::TestContext context;
    EXPECT_TRUE(SVRechargeRecordView().subviews().empty());
}

TEST(SVGoodsModel, ReadsIdFromItsKeyAndSpecsAsRecords) {
    platform::TestContext context;
    SVGoodsModel goods;
    SVGoodsModel::fieldList().fromJson(goods, nlohmann::ordered_json::parse(R"({
        "id": "g1", "name": "录音包", "status": "1",
        "goodsSpecs": [{"id": "s1", "name": "60分钟", "priceShow": "$9.9", "isSelected": true},
                       {"id": "s2", "name": "120分钟"}, 7]})"));
    EXPECT_EQ(goods.idStr, "g1");
    EXPECT_EQ(goods.name, "录音包");
    ASSERT_EQ(goods.goodsSpecs.size(), 2u);
    EXPECT_EQ(goods.goodsSpecs[0].idStr, "s1");
    EXPECT_EQ(goods.goodsSpecs[0].priceShow, "$9.9");
    EXPECT_TRUE(goods.goodsSpecs[0].isSelected);
    EXPECT_EQ(goods.goodsSpecs[1].name, "120分钟");
    EXPECT_FALSE(goods.goodsSpecs[1].isSelected);

    SVGoodsModel bare;
    SVGoodsModel::fieldList().fromJson(bare, nlohmann::ordered_json::parse(R"({"id": "g2"})"));
    EXPECT_TRUE(bare.goodsSpecs.empty());
    SVGoodsModel::fieldList().fromJson(bare, nlohmann::ordered_json::parse(R"([1, 2])"));
    EXPECT_EQ(bare.idStr, "g2");
}

class RechargeCellTest : public AccountTest {
protected:
    void SetUp() override {
        row = host(std::make_shared<RechargeCellView>(), {500, 60});
        row->setSelectedBlock([this](const SVGoodsSpecsModel& model) { handed.push_back(model.idStr); });
    }
    static SVGoodsSpecsModel spec(std::string id, bool selected) {
        SVGoodsSpecsModel model;
        model.idStr = std::move(id);
        model.name = "60分钟";
        model.priceShow = "￥9.9";
        model.isSelected = selected;
        return model;
    }
    std::shared_ptr<RechargeCellView> row;
    std::vector<std::string> handed;
};

TEST_F(RechargeCellTest, NoRecordHidesTheContent) {
    row->setGoodsSpecsModel(spec("a", false));
    row->setGoodsSpecsModel(std::nullopt);
    EXPECT_TRUE(row->radioBtn().isHidden());
    EXPECT_TRUE(row->contentLabel().isHidden());
    EXPECT_TRUE(row->priceLabel().isHidden());
    ui.click(*row);
    EXPECT_TRUE(handed.empty());
}

TEST_F(RechargeCellTest, AClickOnAnUnmarkedRowHandsItsRecordOver) {
    row->setGoodsSpecsModel(spec("marked", true));
    ui.settle();
    EXPECT_EQ(ui.imageName(row->radioBtn()), "6_radio_sel");
    EXPECT_EQ(row->contentLabel().stringValue(), "60分钟");
    EXPECT_EQ(row->priceLabel().stringValue(), "￥9.9");
    ui.click(*row);
    EXPECT_TRUE(handed.empty());

    row->setGoodsSpecsModel(spec("free", false));
    EXPECT_EQ(ui.imageName(row->radioBtn()), "6_radio_nor");
    ui.click({row->frameInScreen().x() + 300, row->frameInScreen().midY()});
    EXPECT_EQ(handed, std::vector<std::string>{"free"});
    EXPECT_FALSE(row->goodsSpecsModel()->isSelected);
}

} // namespace
