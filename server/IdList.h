#pragma once

#include <set>
#include <string>
#include <string_view>

/// An opened-ids list as the client writes it: ascending decimal ids, each after a ","
/// except id 0, which is written bare. Pieces that are not whole numbers in 0 to `size` − 1
/// are ignored.
class IdList {
public:
    IdList() = delete;

    /// The ids of `text` that lie in 0 to `size` − 1.
    static std::set<int> Parse(std::string_view text, int size);
    static std::string Write(const std::set<int>& ids);
    /// The union of two lists, bounded to the table's size.
    static std::string Join(std::string_view stored, std::string_view uploaded, int size);
    /// The union of two banner-part texts (four lists joined by "|"); an upload that is not
    /// four groups leaves the stored text as it is.
    static std::string JoinBannerParts(std::string_view stored, std::string_view uploaded);
};
