// One goods item of the catalogue with its purchasable specifications; a reply without specifications
// leaves an empty list. Both records come from the same reply and are read together, so they live here.
#pragma once

#include "General/QZKit/QZFieldList.h"

#include <string>
#include <vector>

// One purchasable specification of a goods item: its name and shown price, and whether the row showing it
// is marked.
struct SVGoodsSpecsModel {
    bool isSelected = false;
    std::string unit;
    std::string createTime;
    std::string goodsId;
    std::string price;
    std::string num;
    std::string name;
    std::string remark;
    std::string idStr;
    std::string goodsName;
    std::string priceShow;
    std::string status;

    static const QZFieldList<SVGoodsSpecsModel>& fieldList();
};

struct SVGoodsModel {
    std::string alipa;
    std::string createTime;
    std::string name;
    std::string wechat;
    std::string remark;
    std::string idStr;
    std::string type;
    std::vector<SVGoodsSpecsModel> goodsSpecs;
    std::string status;

    static const QZFieldList<SVGoodsModel>& fieldList();
};
