// One purchasable specification of a goods item from the catalogue: its name and shown price, and whether
// the row showing it is marked.
#pragma once

#include "General/QZKit/QZFieldList.h"

#include <string>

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
