#include "account/SVGoodsModel.h"

const QZFieldList<SVGoodsModel>& SVGoodsModel::fieldList() {
    using M = SVGoodsModel;
    static const auto list = QZFieldList<M>()
                                 .field("alipa", &M::alipa)
                                 .field("createTime", &M::createTime)
                                 .field("name", &M::name)
                                 .field("wechat", &M::wechat)
                                 .field("remark", &M::remark)
                                 .field("idStr", &M::idStr, "id")
                                 .field("type", &M::type)
                                 .field("goodsSpecs", &M::goodsSpecs)
                                 .field("status", &M::status);
    return list;
}

const QZFieldList<SVGoodsSpecsModel>& SVGoodsSpecsModel::fieldList() {
    using M = SVGoodsSpecsModel;
    static const auto list = QZFieldList<M>()
                                 .field("isSelected", &M::isSelected)
                                 .field("unit", &M::unit)
                                 .field("createTime", &M::createTime)
                                 .field("goodsId", &M::goodsId)
                                 .field("price", &M::price)
                                 .field("num", &M::num)
                                 .field("name", &M::name)
                                 .field("remark", &M::remark)
                                 .field("idStr", &M::idStr, "id")
                                 .field("goodsName", &M::goodsName)
                                 .field("priceShow", &M::priceShow)
                                 .field("status", &M::status);
    return list;
}
