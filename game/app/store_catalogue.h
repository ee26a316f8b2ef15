#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

// One offer of the shop: an item key sold up to a count (value), or always
// (endless), at a price, with its text and image; nested items are the
// further steps of the same article.
class gStoreItem {
 public:
  // Every attribute is optional. Children: the first child named "item" and
  // every element after it.
  explicit gStoreItem(pugi::xml_node element);

  // This item or one below it, depth-first, that sells `key` to a player who
  // owns `owned` of it; null when none does.
  const gStoreItem* fFindBuyable(const std::string& key, int32_t owned) const;
  // Adds the items named `key` to `count`; false when one is endless.
  bool fCountOffers(const std::string& key, int& count) const;

  bool fIsEndless() const { return endless; }
  int32_t fGetPrice() const { return price; }
  int32_t fGetValue() const { return value; }
  const std::string& fGetName() const { return name; }
  const std::string& fGetAnnotation() const { return annotation; }
  const std::string& fGetImage() const { return image; }

 private:
  bool endless = false;
  int32_t price = 0;
  int32_t value = 0;
  std::string name;
  std::string annotation;
  std::string image;
  std::vector<std::unique_ptr<gStoreItem>> children;
};

// The shop's catalogue: the top-level items of the edition's store file.
class gStoreCatalogue {
 public:
  // Appends the root's items; false for an empty element.
  bool fLoadCatalogue(pugi::xml_node root);
  // The first buyable offer of the top-level items in order, each searched
  // depth-first; a nameless item never qualifies.
  const gStoreItem* fFindBuyable(const std::string& key, int32_t owned) const;
  // How many offers of `key` the tree holds, or -1 when one is endless.
  int fCountOffers(const std::string& key) const;

 private:
  std::vector<std::unique_ptr<gStoreItem>> items;
};

}  // namespace game
