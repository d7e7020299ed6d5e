#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Fonts.h"

namespace assetgen {

// One review picture of everything generated: each image and frame scaled into a cell with its name
// (and its size) underneath, grouped under a heading per sheet.
class ContactSheet {
public:
    void add(const std::string& group, const std::string& name, cairo_surface_t* picture);
    bool write(const std::string& path, Fonts& fonts, std::string& error) const;

private:
    struct Item {
        std::string group;
        std::string name;
        cairo_surface_t* picture;  // not owned
    };
    std::vector<Item> items_;
};

}  // namespace assetgen
