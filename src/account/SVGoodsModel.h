// One goods item of the catalogue with its purchasable specifications; a reply without specifications
// leaves an empty list.
#pragma once

#include "account/SVGoodsSpecsModel.h"

#include <vector>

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
