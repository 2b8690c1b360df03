#include "core/MouseModelSettingModel.h"

const QZFieldList<MouseModelSettingModel>& MouseModelSettingModel::fieldList() {
    using M = MouseModelSettingModel;
    static const auto list = QZFieldList<M>()
                                 .field("modelId", &M::modelId, &M::setModelId, "id")
                                 .field("productId", &M::productId, &M::setProductId)
                                 .field("productModelId", &M::productModelId, &M::setProductModelId)
                                 .field("type", &M::type, &M::setType)
                                 .field("name", &M::name, &M::setName)
                                 .field("memberId", &M::memberId, &M::setMemberId)
                                 .field("sno", &M::sno, &M::setSno)
                                 .field("first", &M::first, &M::setFirst)
                                 .field("keyInfos", &M::keyInfos_);
    return list;
}
