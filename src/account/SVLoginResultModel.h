// The record the account service builds from a sign-in or registration reply; the settings store keeps
// the last one. Its fields arrive with the account pages.
#pragma once

class SVLoginResultModel {
public:
    virtual ~SVLoginResultModel() = default;
};
